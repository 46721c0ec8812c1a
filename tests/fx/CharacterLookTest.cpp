// Skin looks: the texture for owned and locked skins of each kind, the new-achievement marker,
// and each look dressing its own model.
#include "fx/CharacterLook.h"

#include <gtest/gtest.h>

#include <memory>

#include "FxFixture.h"
#include "data/SettingsKeys.h"
#include "platform/render/MaterialLibrary.h"

namespace to {
namespace {

// Stands in for the menu controller: counts the marker messages it gets.
class MarkerCounter final : public Component {
    TO_COMPONENT(MarkerCounter)
  public:
    int shown = 0;
    void OnCreate() override {
        On("NewAchievementAquired", [this] { ++shown; });
    }
};

class CharacterLookTest : public FxFixture {
  protected:
    CharacterLookTest() {
        scene.Provide<MaterialLibrary>(&library);
        registry.Register<MarkerCounter>();
    }

    // A look over the model's child "char64", whose renderer sits one level further down and
    // shares the "Char" material, as the character templates have it.
    CharacterLook& MakeLook(int skin, bool active = true) {
        SceneObject& root = scene.CreateObject("Look");
        root.SetActive(active);
        SceneObject& model = scene.CreateObject(CharacterLook::kModelChild, &root);
        SceneObject& mesh = scene.CreateObject("mesh", &model);
        auto renderer = std::make_unique<MeshRenderer>();
        renderer->material = "Char";
        mesh.Attach(std::move(renderer), true);
        auto look = std::make_unique<CharacterLook>();
        look->skin = skin;
        return static_cast<CharacterLook&>(root.Attach(std::move(look), true));
    }
    static std::string Shown(const CharacterLook& look) {
        return look.Object()
            .FindChild(CharacterLook::kModelChild)
            ->GetComponentInChildren<MeshRenderer>(true)
            ->GetMaterial()
            .MainTexture();
    }
    MarkerCounter& MakeMenu() {
        SceneObject& menu = scene.CreateObject("Menu");
        menu.SetTag("MenuController");
        return menu.AddComponent<MarkerCounter>();
    }
    void Own(int s) {
        GameData::Persistent().AddCredits(GameData::Skins().Data(s).Price());
        GameData::Skins().Unlock(s);
        ASSERT_TRUE(GameData::Skins().Unlocked(s)) << s;
    }

    MaterialLibrary library;
};

TEST_F(CharacterLookTest, EachSkinShowsItsTextureOrThePlaceholderForHowItIsObtained) {
    Own(1);   // a plain credit skin
    Own(42);  // an Easter one
    Own(26);  // an achievement skin, taken
    const struct {
        int skin;
        const char* texture;
    } cases[] = {
        {0, "c_ninja"},    {1, "c_robber"},    {42, "c_bunny"},     {26, "c_wash"},
        {2, "c_purchase"}, {39, "c_purchase"}, {43, "c_egg"},       {50, "c_egg"},
        {54, "c_grass"},   {56, "c_grass"},    {60, "c_halloween"}, {62, "c_halloween"},
        {24, "c_shop"},    {57, "c_shop"},     {63, "error"},       {-1, "error"},
        {100000, "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        EXPECT_EQ(CharacterLook::TextureName(c.skin), c.texture);
        EXPECT_EQ(Shown(MakeLook(c.skin)), std::string("Textures/") + c.texture);
    }
}

TEST_F(CharacterLookTest, AnAchievementSkinMovesFromShopToAchievementToItsOwnTexture) {
    store.SetInt(SettingsKeys::TimesPlayed,
                 9);  // one round short of "games10", which earns skin 24
    Restart();
    MarkerCounter& menu = MakeMenu();
    CharacterLook& look = MakeLook(24);
    EXPECT_EQ(Shown(look), "Textures/c_shop");
    EXPECT_EQ(menu.shown, 0);

    GameData::Statistics().EndRound();
    EXPECT_EQ(Shown(look), "Textures/c_shop");  // nothing changes until the next refresh
    look.UpdateSkin();
    EXPECT_EQ(Shown(look), "Textures/c_achievement");
    EXPECT_EQ(menu.shown, 1);
    look.UpdateSkin();  // every refresh lights the marker again
    EXPECT_EQ(menu.shown, 2);

    GameData::Skins().Unlock(24);
    look.UpdateSkin();
    EXPECT_EQ(Shown(look), "Textures/c_skull");
    EXPECT_EQ(menu.shown, 2);
}

TEST_F(CharacterLookTest, AReachedAchievementWithoutAMenuIsNoError) {
    store.SetInt(SettingsKeys::TimesPlayed, 10);
    Restart();
    EXPECT_EQ(Shown(MakeLook(24)), "Textures/c_achievement");
}

TEST_F(CharacterLookTest, ThePlayerWearsTheSelectedSkinAndEveryLookIsItsOwn) {
    Own(3);
    ASSERT_TRUE(GameData::Skins().Select(3));
    CharacterLook& player = MakeLook(0);
    CharacterLook& preview = MakeLook(5, /*active=*/false);  // on a hidden page
    player.skin = GameData::Skins().Current();
    player.UpdateSkin();
    EXPECT_EQ(Shown(player), "Textures/c_pig");
    EXPECT_EQ(Shown(preview), "Textures/c_purchase");
    EXPECT_EQ(library.Find("Char")->MainTexture(), "");
}

TEST_F(CharacterLookTest, AModelCreatedAfterItsLookStillWearsTheSkin) {
    // In a scene file the look sits above the renderer, so the renderer is set up after it.
    Load(R"({"objects": [{"name": "Player", "components": {"CharacterLook": {"skin": 60}},
        "children": [{"name": "char64", "children": [{"name": "body",
            "components": {"MeshRenderer": {"mesh": "character", "texture": "Textures/c_ninja"}}}
        ]}]}]})");
    Step(1, 1 / 60.0f);
    EXPECT_EQ(Shown(On<CharacterLook>("Player")), "Textures/c_halloween");
}

}  // namespace
}  // namespace to
