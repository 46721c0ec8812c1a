// Components that a scene keeps whole for its next copies: the copy made from a used one reads
// as a new one, field by field and in what it draws, with nothing of its former life left.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneAsset.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace to {
namespace {

// Every field a file can set, written out as text to compare two components by.
class FieldDump final : public FieldVisitor {
  public:
    std::ostringstream out;
    // The variant in `field` holds a pointer to the component's own member, and its type picks the
    // `Write` overload. The closing semicolon keeps neighbours apart, so a burst count of 7 reads
    // `burstCount=7;`.
    void Visit(const char* name, const FieldRef& field) override {
        out << name << '=';
        std::visit([&](const auto& f) { Write(f); }, field);
        out << ';';
    }

  private:
    // Catches the pointer types with no overload below. For a listed type the plain function wins
    // over the template, as both match equally well. Without this fallback `std::visit` would not
    // compile for the remaining alternatives.
    template <class T>
    void Write(const T&) {
        out << '?';  // references and enumerations: the tests read those themselves
    }
    void Write(bool* v) { out << *v; }
    void Write(int* v) { out << *v; }
    void Write(float* v) { out << *v; }
    void Write(std::string* v) { out << '"' << *v << '"'; }
    void Write(glm::vec2* v) { out << v->x << ',' << v->y; }
    void Write(glm::vec3* v) { out << v->x << ',' << v->y << ',' << v->z; }
    void Write(Color* c) { out << c->r << ',' << c->g << ',' << c->b << ',' << c->a; }
    // The text holds just the number of keys, so two curves with equally many keys read alike
    // whatever their values.
    void Write(Curve* c) { out << c->Keys().size() << " keys"; }
};

// Takes a non-const component because `Fields` hands out pointers to its members. The text follows
// the order in which `Fields` visits them, so two dumps compare only between components of one
// type.
std::string Dump(Component& c) {
    FieldDump dump;
    c.Fields(dump);
    return dump.out.str();
}

// A used copy sets every field away from its default; the plain one sets none.
constexpr const char* kScene = R"({
  "templates": {
    "Used": {"name": "Used", "components": {
      "MeshRenderer": {"mesh": "quad", "color": [1, 0, 0, 1], "unlit": true,
                       "texture": "Textures/a-texture-with-a-long-name"},
      "ParticleEffect": {"playOnAwake": true, "burstCount": 7, "maxParticles": 40,
                         "lifetime": 5, "texture": "Textures/a-particle-with-a-long-name",
                         "sizeOverLife": {"keys": [[0, 1], [1, 0]]}, "seed": 3, "round": false},
      "SpriteRenderer": {"size": [3, 4], "texture": "Textures/a-sprite-with-a-long-name",
                         "faceCamera": true},
      "Text": {"text": "a label long enough to need storage of its own",
               "font": "Fonts/Some-Other-Font-Of-A-Long-Name", "fontSize": 20,
               "alignment": "UpperLeft", "outlineWidth": 2}}},
    "Plain": {"name": "Plain", "components": {
      "MeshRenderer": {}, "ParticleEffect": {}, "SpriteRenderer": {}, "Text": {}}}
  },
  "objects": []
})";

// Two scenes share one registry, one asset and one material library, so a difference between their
// copies can come only from what each scene went through. The scenes are declared last and so are
// destroyed first, while what they share still exists.
class ReusedComponentsTest : public ::testing::Test {
  protected:
    // The component types are registered before the loader reads the text that names them.
    // `EXPECT_TRUE` is used since gtest's `ASSERT_` macros return from the function, which a
    // constructor does not allow.
    ReusedComponentsTest() {
        RegisterRenderComponents(registry);
        RegisterUiComponents(registry);
        std::string error;
        asset = SceneLoader(registry).LoadText(kScene, "t.json", &error);
        EXPECT_TRUE(asset) << error;
        used.Provide<MaterialLibrary>(&materials);
        fresh.Provide<MaterialLibrary>(&materials);
    }
    // Each copy gets the same place and rotation, so particle positions from the two scenes can be
    // compared directly.
    SceneObject* Copy(Scene& scene, const char* name) {
        return asset->Template(name).Instantiate(scene, {0, 0, 0}, {1, 0, 0, 0});
    }
    ComponentRegistry registry;
    std::shared_ptr<SceneAsset> asset;
    MaterialLibrary materials;
    Scene used;
    Scene fresh;
};

// Gives the address as a number, which can still be compared after the component it belonged to
// has been given up.
template <class T>
uintptr_t BlockOf(SceneObject& o) {
    return reinterpret_cast<uintptr_t>(o.GetComponent<T>());
}

TEST_F(ReusedComponentsTest, AUsedComponentIsHandedOutAgainAsANewOne) {
    SceneObject* first = Copy(used, "Used");
    ASSERT_NE(first, nullptr);
    // Three frames add up to 0.05, far short of the lifetime of 5, so the effect still has live
    // particles when its object is destroyed.
    for (int i = 0; i < 3; ++i) used.Frame(1 / 60.f);
    ASSERT_GT(first->GetComponent<ParticleEffect>()->AliveCount(), 0);
    // Set on the material and not through a field, so `Dump` would not show it if it stayed
    // behind; `HasColor` asks for it further down.
    first->GetComponent<MeshRenderer>()->MaterialInstance().SetColor("_EmissionColor",
                                                                     {0, 1, 0, 1});
    const uintptr_t blocks[] = {BlockOf<MeshRenderer>(*first), BlockOf<ParticleEffect>(*first),
                                BlockOf<SpriteRenderer>(*first), BlockOf<Text>(*first)};
    used.Destroy(*first);
    // The fourth frame of `used`, run after the destruction and before the next copy. The loop
    // below brings `fresh` to four frames as well.
    used.Frame(1 / 60.f);
    // Particles are seeded from the frame they first fly in: both scenes stand at the same one.
    for (int i = 0; i < 4; ++i) fresh.Frame(1 / 60.f);

    // The plain template sets no field, so a value left over from the used copy would show up
    // against the one made in `fresh`.
    SceneObject* reused = Copy(used, "Plain");
    SceneObject* made = Copy(fresh, "Plain");
    ASSERT_NE(reused, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(BlockOf<MeshRenderer>(*reused), blocks[0]) << "the same components again";
    EXPECT_EQ(BlockOf<ParticleEffect>(*reused), blocks[1]);
    EXPECT_EQ(BlockOf<SpriteRenderer>(*reused), blocks[2]);
    EXPECT_EQ(BlockOf<Text>(*reused), blocks[3]);
    // Components are paired by index, which relies on both copies listing them in the same order.
    // The trace names the type whose dump differs.
    for (size_t i = 0; i < made->Components().size(); ++i) {
        SCOPED_TRACE(made->Components()[i]->TypeName());
        EXPECT_EQ(Dump(*reused->Components()[i]), Dump(*made->Components()[i]));
    }
    // An enumeration, which the dump writes as a question mark, so it is compared here by itself.
    EXPECT_EQ(reused->GetComponent<Text>()->alignment, made->GetComponent<Text>()->alignment);

    const ParticleEffect& fx = *reused->GetComponent<ParticleEffect>();
    EXPECT_EQ(fx.AliveCount(), 0) << "no particle of the used effect";
    EXPECT_EQ(fx.Capacity(), made->GetComponent<ParticleEffect>()->Capacity());
    EXPECT_EQ(fx.IsEmitting(), made->GetComponent<ParticleEffect>()->IsEmitting());

    // Its own material is made afresh from its own fields, the used one's property gone.
    const Material& m = reused->GetComponent<MeshRenderer>()->GetMaterial();
    const Material& n = made->GetComponent<MeshRenderer>()->GetMaterial();
    EXPECT_EQ(m.Name(), n.Name());
    EXPECT_EQ(m.Shader(), n.Shader());
    EXPECT_EQ(m.MainColor(), n.MainColor());
    EXPECT_EQ(m.MainTexture(), n.MainTexture());
    EXPECT_FALSE(m.HasColor("_EmissionColor"));

    // Both scenes go from frame four to frame seven in step. Equal counts and an equal first
    // position then show that the reused effect emits as a new one does.
    for (int i = 0; i < 3; ++i) {
        used.Frame(1 / 60.f);
        fresh.Frame(1 / 60.f);
    }
    EXPECT_EQ(fx.AliveCount(), made->GetComponent<ParticleEffect>()->AliveCount());
    // Must stop the test when nothing is alive, as the next check reads element 0.
    ASSERT_GT(fx.AliveCount(), 0);
    EXPECT_EQ(fx.Particles()[0].position,
              made->GetComponent<ParticleEffect>()->Particles()[0].position);
}

// The renderer is given a material that the test also owns, and is then destroyed and reused.
// Making the new copy must leave that material's name and colour as they were.
TEST_F(ReusedComponentsTest, AMaterialSomeoneElseHoldsIsNeverWrittenOver) {
    SceneObject* first = Copy(used, "Used");
    ASSERT_NE(first, nullptr);
    MeshRenderer& r = *first->GetComponent<MeshRenderer>();
    std::shared_ptr<Material> held = std::make_shared<Material>("Held");
    held->SetMainColor({0, 0, 1, 1});
    r.SetSharedMaterial(held);
    used.Destroy(*first);
    used.Frame(1 / 60.f);
    SceneObject* reused = Copy(used, "Plain");
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(held->Name(), "Held");
    EXPECT_EQ(held->MainColor(), (Color{0, 0, 1, 1}));
    // Comparing addresses means something here because `held` keeps its material alive, so a new
    // one cannot take the same place in memory.
    EXPECT_NE(&reused->GetComponent<MeshRenderer>()->GetMaterial(), held.get());
}

}  // namespace
}  // namespace to
