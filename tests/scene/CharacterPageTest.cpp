// The CHARACTER page of the shipped scene, played through the pointer: scrolling the skin list,
// buying, wearing and earning skins, the requirement window, the new-skin marker, and the pages
// around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "data/SoundCatalog.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterBuy.h"
#include "menu/CharacterPreview.h"
#include "menu/CharacterSelectController.h"
#include "menu/CharacterSelector.h"
#include "menu/MenuPageSwitch.h"
#include "menu/RequirementWindow.h"
#include "menu/StatisticsBoard.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "round/MenuController.h"
#include "support/TestWorld.h"

namespace to {
namespace {

using Pages = MenuPageSwitch::Pages;
using DragState = CharacterSelectController::DragState;

class CharacterPageTest : public ::testing::Test {
  protected:
    void Load() {
        std::string error;
        ASSERT_TRUE(world.Load(&error)) << error;
        world.Step();
    }

    Scene& S() { return world.GetScene(); }
    MenuPageSwitch& Pages() { return *S().FindComponent<MenuPageSwitch>(); }
    CharacterSelectController& List() { return *S().FindComponent<CharacterSelectController>(); }
    float ListY() { return List().characterListRect->GetTransform().LocalPosition().y; }
    CharacterLook& Player() {
        return *S().FindWithTag("Player")->GetComponentInChildren<CharacterLook>(true);
    }
    static const std::string& TextureOf(const CharacterLook& look) {
        return look.Object()
            .FindChild(CharacterLook::kModelChild)
            ->GetComponent<MeshRenderer>()
            ->MaterialInstance()
            .MainTexture();
    }

    // The preview of skin `skin` in the list.
    CharacterPreview& Preview(int skin) {
        std::vector<CharacterPreview*> previews;
        List().Object().GetComponentsInChildren(previews);
        for (CharacterPreview* p : previews)
            if (p->Object().GetComponent<CharacterLook>()->skin == skin) return *p;
        ADD_FAILURE() << "no preview of skin " << skin;
        return *previews.front();
    }
    CharacterBuy& Panel(int skin) {
        return *Preview(skin).Object().GetComponentInParent<CharacterBuy>();
    }
    // Where the middle of a preview's collider, what a finger taps, is on the screen.
    glm::vec2 ScreenOf(int skin) {
        const BoxCollider& collider = *Preview(skin).Object().GetComponent<BoxCollider>();
        return glm::vec2(
            Camera::Main(S())->WorldToScreenPoint(collider.WorldBox().centre, TestWorld::kScreen));
    }

    // Swipes the pages one step (the finger moving right shows the page on the left) and lets
    // the container come to rest.
    void Swipe(float dx, float y = 960.0f) {
        world.Drag({540.0f - dx * 0.5f, y}, {540.0f + dx * 0.5f, y});
        world.StepSeconds(1.0f);
    }
    void ToCharacterPage() {
        Swipe(600.0f);
        ASSERT_EQ(Pages().Page(), Pages::CHARACTER);
    }
    // Drags the list until it rests near local y `target`, finger held still before each lift.
    void ScrollTo(float target) {
        for (int i = 0; i < 12 && std::abs(ListY() - target) > 40.0f; ++i) {
            const float d = std::clamp(target - ListY(), -900.0f, 900.0f);
            const float extra = d > 0.0f ? 30.0f : -30.0f;  // the axis-picking first move
            world.Drag({540.0f, 1400.0f}, {540.0f, 1400.0f - d - extra}, 10, 6);
        }
        ASSERT_NEAR(ListY(), target, 40.0f);
    }

    TestWorld world{3};
};

TEST_F(CharacterPageTest, DraggingTheListScrollsItCoastsAndHoldsAtTheEnds) {
    world.store.SetInt(SettingsKeys::Credits, 50);
    Load();
    ToCharacterPage();
    EXPECT_FLOAT_EQ(ListY(), CharacterSelectController::kLowest) << "the list opens at its top";

    // Begun on an affordable skin and lifted over it, the list having moved along under the
    // finger: the release that ends the drag buys nothing.
    ASSERT_EQ(GameData::Skins().Data(4).Price(), 50);
    const glm::vec2 onSkin4 = ScreenOf(4);
    world.Drag(onSkin4, onSkin4 - glm::vec2(0.0f, 500.0f), 50);
    EXPECT_NEAR(ScreenOf(4).y, onSkin4.y - 500.0f, 40.0f);
    const float released = ListY();
    EXPECT_GT(released, CharacterSelectController::kLowest + 400.0f);
    EXPECT_EQ(GameData::Persistent().Credits(), 50);
    EXPECT_EQ(List().selected.Get(), &Preview(0).Object());
    world.Step(10);
    EXPECT_GT(ListY(), released + 50.0f) << "it coasts on after the finger lifts";
    EXPECT_EQ(List().dragged, DragState::SLIDE);

    // A press stops the coasting where it is.
    world.TapAt({540.0f, 1700.0f});
    const float stopped = ListY();
    world.Step(10);
    EXPECT_FLOAT_EQ(ListY(), stopped);

    // Flung past the end, it holds there while the coasting dies away; and back at the top.
    for (int i = 0; i < 12; ++i) world.Drag({540.0f, 1700.0f}, {540.0f, 300.0f}, 4);
    world.Step(30);
    EXPECT_FLOAT_EQ(ListY(), CharacterSelectController::kHighest);
    for (int i = 0; i < 12; ++i) world.Drag({540.0f, 300.0f}, {540.0f, 1700.0f}, 4);
    world.Step(30);
    EXPECT_FLOAT_EQ(ListY(), CharacterSelectController::kLowest);
    EXPECT_EQ(GameData::Persistent().Credits(), 50);

    // Scrolled up under the title, the first row is out of the list's window: not there to tap.
    ScrollTo(CharacterSelectController::kLowest + 260.0f);
    const UiRect window =
        List().Object().FindChild("List")->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_LT(ScreenOf(1).y, window.y);
    world.TapAt(ScreenOf(1));
    EXPECT_EQ(GameData::Persistent().Credits(), 50);
}

TEST_F(CharacterPageTest, TappingAnAffordableSkinBuysRevealsAndWearsIt) {
    world.store.SetInt(SettingsKeys::Credits, 25);
    Load();
    ToCharacterPage();
    ASSERT_EQ(List().selected.Get(), &Preview(0).Object());
    ASSERT_TRUE(Panel(1).pricePanel->ActiveSelf());
    EXPECT_EQ(Panel(1).price->GetText(), "25");
    const std::string placeholder = TextureOf(*Preview(1).Object().GetComponent<CharacterLook>());

    world.TapAt(ScreenOf(1));
    EXPECT_EQ(GameData::Persistent().Credits(), 0);
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Purchase)), 1);
    EXPECT_EQ(List().selected.Get(), &Preview(1).Object());
    EXPECT_TRUE(Preview(1).selected);
    EXPECT_FALSE(Preview(0).selected);
    EXPECT_TRUE(Preview(1).revealing);
    EXPECT_EQ(Player().skin, 1);
    EXPECT_EQ(TextureOf(Player()), "Textures/" + GameData::Skins().Data(1).Texture());
    // The panels wait for the refresh, 0.4 s on.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Panel(1).pricePanel->ActiveSelf());
    EXPECT_EQ(TextureOf(*Preview(1).Object().GetComponent<CharacterLook>()), placeholder);

    world.StepSeconds(0.15f);
    EXPECT_FALSE(Panel(1).pricePanel->ActiveSelf());
    EXPECT_FALSE(Panel(1).achPanel->ActiveSelf());
    EXPECT_EQ(TextureOf(*Preview(1).Object().GetComponent<CharacterLook>()), TextureOf(Player()));
    EXPECT_EQ(world.store.GetInt(SettingsKeys::Credits), 0);
    EXPECT_EQ(world.store.GetInt("1"), 1);
    EXPECT_EQ(world.store.GetInt(SettingsKeys::Skin), 1);

    // Back on the first skin: owned, so it is worn again without a sound.
    world.TapAt(ScreenOf(0));
    EXPECT_EQ(Player().skin, 0);
    EXPECT_EQ(world.store.GetInt(SettingsKeys::Skin), 0);
    EXPECT_EQ(List().selected.Get(), &Preview(0).Object());
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Purchase)), 1);
}

TEST_F(CharacterPageTest, ASkinThePlayerCannotAffordChangesNothing) {
    world.store.SetInt(SettingsKeys::Credits, 24);
    Load();
    ToCharacterPage();
    const auto before = world.store.Contents();
    world.TapAt(ScreenOf(1));
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.store.Contents(), before);
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Purchase)), 0);
    EXPECT_EQ(List().selected.Get(), &Preview(0).Object());
    EXPECT_FALSE(Preview(1).revealing);
    EXPECT_EQ(Player().skin, 0);
    EXPECT_TRUE(Panel(1).pricePanel->ActiveSelf());
}

// The refusal is felt, heard and explained: the cell shakes, a short sound plays and the page
// says how many coins are missing, for a while.
TEST_F(CharacterPageTest, ATapOnASkinThePlayerCannotAffordShakesItAndSaysWhatIsMissing) {
    world.store.SetInt(SettingsKeys::Credits, 20);
    Load();
    ToCharacterPage();
    const float restX = Preview(1).GetTransform().LocalPosition().x;
    const Text& refusal = *S().FindComponent<CharacterSelector>()->refusal;
    ASSERT_FALSE(refusal.Object().ActiveInHierarchy());
    world.TapAt(ScreenOf(1));
    EXPECT_TRUE(Preview(1).Refusing());
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Refuse)), 1);
    EXPECT_TRUE(refusal.Object().ActiveInHierarchy());
    EXPECT_EQ(refusal.GetText(), "5 MORE COINS NEEDED");
    // The line sits between the title and the list: over the first row it would write across
    // the frame of the skin being worn.
    const UiRect line = refusal.Object().GetComponent<RectTransform>()->ScreenRect();
    const UiRect window =
        List().Object().FindChild("List")->GetComponent<RectTransform>()->ScreenRect();
    const float clearance = std::min(std::abs(line.Center().y - window.y),
                                     std::abs(line.Center().y - (window.y + window.height)));
    EXPECT_FALSE(window.Contains(line.Center()));
    EXPECT_GE(clearance, refusal.fontSize * 0.5f + refusal.outlineWidth) << "touches the list";
    world.Step(6);
    EXPECT_GT(std::abs(Preview(1).GetTransform().LocalPosition().x - restX), 5.0f) << "it shakes";

    world.StepSeconds(CharacterSelector::kRefusalSeconds);
    EXPECT_FALSE(Preview(1).Refusing());
    EXPECT_FLOAT_EQ(Preview(1).GetTransform().LocalPosition().x, restX) << "and comes to rest";
    EXPECT_FALSE(refusal.Object().ActiveInHierarchy());
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Purchase)), 0);
}

// The requirement window over the list keeps its press and its release to itself: neither the
// tap that closes it nor the one on its control reaches the preview beneath, which would buy.
TEST_F(CharacterPageTest, TheRequirementWindowTakesItsOwnPressAndRelease) {
    world.store.SetInt(SettingsKeys::Credits, 1000);
    Load();
    ToCharacterPage();
    const int moon = 37;   // earned by a stack of 100
    const int truck = 40;  // 500 credits, a row below it
    ASSERT_TRUE(GameData::Skins().Data(moon).IsAchievement());
    ASSERT_EQ(GameData::Skins().Data(truck).Price(), 500);
    ScrollTo(490.0f * (moon / 3) - 1385.0f);
    SceneObject& window = *S().FindComponent<CharacterSelector>()->reqWindow;
    const RequirementWindow& content = *window.GetComponent<RequirementWindow>();
    const auto ok = [&] {
        const UiRect r = S().Find("OkButton")->GetComponent<RectTransform>()->ScreenRect();
        return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    };

    struct Case {
        const char* what;
        std::function<glm::vec2()> at;
    };
    for (const Case& c :
         {Case{"a tap over the truck", [&] { return ScreenOf(truck); }}, Case{"a tap on OK", ok}}) {
        SCOPED_TRACE(c.what);
        world.TapAt(ScreenOf(moon));
        ASSERT_TRUE(window.ActiveSelf());
        EXPECT_EQ(content.title->GetText(), "TO UNLOCK");
        world.TapAt(c.at());
        world.Step(2);
        EXPECT_FALSE(window.ActiveSelf());
        EXPECT_EQ(GameData::Persistent().Credits(), 1000);
        EXPECT_FALSE(GameData::Skins().Unlocked(truck));
        EXPECT_EQ(List().selected.Get(), &Preview(0).Object());
    }

    // Pressed and released within one frame, the tap on the moon still shows its window.
    const glm::vec2 onMoon = ScreenOf(moon);
    world.input.BeginFrame();
    world.input.PressPrimary(onMoon);
    world.input.ReleasePrimary(onMoon);
    world.Frame();
    world.Step(3);
    EXPECT_TRUE(window.ActiveSelf());
}

TEST_F(CharacterPageTest, TheWindowOfASkinJustEarnedByTheTapSaysUnlocked) {
    world.store.SetInt(SettingsKeys::HighestStack, 50);
    Load();
    ToCharacterPage();
    const int earth = 36;
    ScrollTo(490.0f * (earth / 3) - 1385.0f);
    world.TapAt(ScreenOf(earth));
    ASSERT_TRUE(GameData::Skins().Unlocked(earth));
    SceneObject& window = *S().FindComponent<CharacterSelector>()->reqWindow;
    ASSERT_TRUE(window.ActiveSelf());
    EXPECT_EQ(window.GetComponent<RequirementWindow>()->title->GetText(), "UNLOCKED!");
}

TEST_F(CharacterPageTest, AnAchievementSkinShowsWhatEarnsItAndItsProgress) {
    world.store.SetInt(SettingsKeys::HighestStack, 20);
    Load();
    ToCharacterPage();
    const int earth = 36;  // earned by a stack of 50
    ASSERT_TRUE(GameData::Skins().Data(earth).IsAchievement());
    CharacterBuy& panel = Panel(earth);
    EXPECT_FALSE(panel.pricePanel->ActiveSelf());
    ASSERT_TRUE(panel.achPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(panel.achPanel->GetComponentInChildren<Slider>()->Value(), 0.4f);
    EXPECT_NE(panel.achievementFill->color, panel.achievedColor);

    ScrollTo(490.0f * (earth / 3) - 1385.0f);
    SceneObject& window = *S().FindComponent<CharacterSelector>()->reqWindow;
    ASSERT_FALSE(window.ActiveSelf());
    world.TapAt(ScreenOf(earth));
    ASSERT_TRUE(window.ActiveSelf());
    EXPECT_EQ(window.GetComponent<RequirementWindow>()->progress->GetText(),
              "Reach height of 50 boxes");
    EXPECT_EQ(List().selected.Get(), &Preview(0).Object()) << "a locked skin is no choice";
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Purchase)), 0);

    // The next press anywhere closes it, and a tap on its control does not take the skin.
    world.TapAt({540.0f, 1700.0f});
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_FALSE(GameData::Skins().Unlocked(earth));
}

TEST_F(CharacterPageTest, AReachedAchievementLightsTheNewSkinMarkerAtOnceAndIsTakenByATap) {
    world.store.SetInt(SettingsKeys::HighestStack, 50);
    Load();
    const MenuController& menu = *S().FindComponent<MenuController>();
    EXPECT_TRUE(menu.newAchievement->ActiveSelf()) << "lit on the first menu frame";
    const int earth = 36;
    EXPECT_FLOAT_EQ(Panel(earth).achievementFill->color.r, Panel(earth).achievedColor.r);

    ToCharacterPage();
    ScrollTo(490.0f * (earth / 3) - 1385.0f);
    world.TapAt(ScreenOf(earth));
    EXPECT_TRUE(GameData::Skins().Unlocked(earth));
    EXPECT_EQ(Player().skin, earth);
    EXPECT_EQ(world.audio.PlayCount(NameOf(SoundEffect::Purchase)), 1);
    world.StepSeconds(0.45f);
    EXPECT_FALSE(menu.newAchievement->ActiveSelf()) << "nothing left waiting to be taken";
    EXPECT_FALSE(Panel(earth).achPanel->ActiveSelf());
}

TEST_F(CharacterPageTest, AHorizontalDragAcrossTheListTurnsThePageAndLeavesTheList) {
    Load();
    ToCharacterPage();
    const float y = ListY();
    const glm::vec2 onList = ScreenOf(4);
    Swipe(-600.0f, onList.y);
    EXPECT_EQ(Pages().Page(), Pages::MAIN);
    EXPECT_FLOAT_EQ(ListY(), y);
    EXPECT_EQ(List().selected.Get(), &Preview(0).Object());
}

TEST_F(CharacterPageTest, TheOptionsPageShowsTheLifetimeFiguresEachTimeItIsShown) {
    world.store.SetInt(SettingsKeys::HighScore, 42);
    world.store.SetInt(SettingsKeys::TimesPlayed, 7);
    Load();
    Swipe(-600.0f);
    ASSERT_EQ(Pages().Page(), Pages::OPTIONS);
    // Each figure is a row of its own, below a heading, and the rows stand apart.
    const SceneObject& board = *S().FindComponent<StatisticsBoard>()->Object().FindChild("Rows");
    const std::vector<SceneObject*> rows = board.Children();
    ASSERT_EQ(rows.size(), StatisticsBoard::kFigures);
    auto label = [&](size_t row, const char* which) {
        return rows[row]->FindChild(which)->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(label(0, "Caption"), "BEST SCORE");
    EXPECT_EQ(label(0, "Value"), "42");
    EXPECT_EQ(label(6, "Caption"), "ROUNDS PLAYED");
    EXPECT_EQ(label(6, "Value"), "7");
    EXPECT_EQ(label(8, "Value"), "1") << "today counts as a day in a row";
    for (size_t i = 1; i < rows.size(); ++i) {
        const UiRect above = rows[i - 1]->GetComponent<RectTransform>()->Rect();
        const UiRect below = rows[i]->GetComponent<RectTransform>()->Rect();
        const float fontSize = rows[i]->FindChild("Caption")->GetComponent<Text>()->fontSize;
        EXPECT_GE(above.y - (below.y + below.height), 0.0f) << "rows " << i - 1 << " and " << i;
        EXPECT_GT(above.y + above.height - (below.y + below.height), fontSize * 1.2f)
            << "lines closer than their outlines allow, rows " << i - 1 << " and " << i;
    }

    Swipe(600.0f);
    GameData::Statistics().SetTimesWatchedAd(5);
    Swipe(-600.0f);
    EXPECT_EQ(label(7, "Value"), "5");
}

}  // namespace
}  // namespace to
