/*
 * Checks when mesh renderers share a material and when they own one. Renderer builds an object
 * with a named material and colour in the fixture's scene; providing the library to that scene is
 * what turns sharing by name on, and a test must do it before creating its renderers.
 */
#include <gtest/gtest.h>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

class MaterialTest : public ::testing::Test {
  protected:
    // Name and colour are set before scene.Create, so they are in place when the renderer is
    // created. The reference is taken before the move, which empties r but leaves the object where
    // it is.
    MeshRenderer& Renderer(const char* name, const char* material, Color color) {
        SceneObject& o = scene.CreateObject(name);
        auto r = std::make_unique<MeshRenderer>();
        r->material = material;
        r->color = color;
        MeshRenderer& ref = *r;
        o.Attach(std::move(r), false);
        scene.Create(ref);
        return ref;
    }
    // Declared before scene and so destroyed after it, since the scene may hold a pointer to it.
    MaterialLibrary library;
    Scene scene;
};

TEST_F(MaterialTest, NamedMaterialIsSharedUntilAnInstanceIsTaken) {
    scene.Provide<MaterialLibrary>(&library);
    MeshRenderer& a = Renderer("A", "Stone", {1, 0, 0, 1});
    MeshRenderer& b = Renderer("B", "Stone", {0, 1, 0, 1});
    EXPECT_EQ(&a.GetMaterial(), &b.GetMaterial());
    EXPECT_EQ(a.GetMaterial().MainColor(), (Color{1, 0, 0, 1})) << "the first one defines it";

    a.SharedMaterial().SetMainColor({0, 0, 1, 1});
    EXPECT_EQ(b.GetMaterial().MainColor(), (Color{0, 0, 1, 1}));

    // Taking an instance splits b from "Stone", so the yellow set here must reach neither a nor
    // the library's copy.
    b.MaterialInstance().SetMainColor({1, 1, 0, 1});
    EXPECT_TRUE(b.HasOwnMaterial());
    EXPECT_EQ(a.GetMaterial().MainColor(), (Color{0, 0, 1, 1})) << "the instance is b's alone";
    EXPECT_EQ(&b.MaterialInstance(), &b.GetMaterial()) << "one copy, made once";
    EXPECT_EQ(library.Find("Stone")->MainColor(), (Color{0, 0, 1, 1}));
}

TEST_F(MaterialTest, UnnamedOrLibrarylessRenderersOwnTheirMaterial) {
    MeshRenderer& a = Renderer("A", "Stone", {1, 0, 0, 1});  // no library provided
    MeshRenderer& b = Renderer("B", "", {0, 1, 0, 1});
    EXPECT_TRUE(a.HasOwnMaterial());
    EXPECT_TRUE(b.HasOwnMaterial());
    Material& m = b.MaterialInstance();
    m.SetMainTexture("Textures/c_pig");
    m.SetColor("_EmissionColor", {0.5f, 0, 0, 1});
    EXPECT_EQ(b.GetMaterial().MainTexture(), "Textures/c_pig");
    EXPECT_EQ(b.GetMaterial().GetColor("_EmissionColor").r, 0.5f);
    // An unknown colour name gives back the fallback passed in, here with alpha 0.
    EXPECT_EQ(b.GetMaterial().GetColor("_Missing", {0, 0, 0, 0}).a, 0.0f);
    EXPECT_TRUE(b.GetMaterial().GetTexture("_Missing").empty());
}

TEST_F(MaterialTest, LibraryHasTheGradientMaterial) {
    auto gradient = library.Find(MaterialLibrary::kGradient);
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->Shader(), MaterialShader::Gradient);
    EXPECT_TRUE(gradient->HasColor("_Color1"));
    EXPECT_TRUE(gradient->HasColor("_Color2"));
}

}  // namespace
}  // namespace to
