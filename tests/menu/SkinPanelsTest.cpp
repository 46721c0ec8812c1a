// The panels that tell how a skin is had, the requirement window, and the selection rules with
// their delayed skin change, on a small list of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/RegistryFixture.h"
#include "data/SettingsKeys.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterBuy.h"
#include "menu/CharacterPreview.h"
#include "menu/CharacterSelectController.h"
#include "menu/CharacterSelector.h"
#include "menu/RequirementWindow.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace to {
namespace {

// Sets up a small skin list by hand and checks how buying, earning and selecting show up in the
// panels, the requirement window and the player's look. A test first writes saved numbers to the
// store, then calls Build, which starts the game data and runs one frame over the wired objects.
// After that it changes statistics or calls the selector directly, and reads the outcome from the
// scene, from GameData and from the messages heard by the Menu object. Time passes only when a
// frame is run, so delays are counted in steps of a sixtieth of a second.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kEarth = 36;  // earned by a stack of 50
// Four different colours, so a panel painted with the wrong one, or a fill repainted too early,
// can't pass by chance.
const Color kBuy{0, 0, 1, 1}, kChallenge{1, 0, 0, 1}, kAchieved{0, 1, 0, 1}, kFill{1, 1, 1, 1};

class SkinPanelsTest : public RegistryFixture {
  protected:
    // Call it after the store holds what the test needs. The references are all set before the
    // closing Frame, so the components meet their first frame fully wired.
    void Build() {
        GameData::Start();
        scene.Provide<Input>(&input);
        SceneObject& menu = scene.CreateObject("Menu");
        menu.SetTag("MenuController");
        menu.AddComponent<MessageLog>().log = &messages;
        SceneObject& list = scene.CreateObject("List", &menu);
        SceneObject& player = scene.CreateObject("Player");
        playerLook = &player.AddComponent<CharacterLook>();
        SceneObject& windowObject = scene.CreateObject("Window", &list);
        window = &windowObject.AddComponent<RequirementWindow>();
        window->progress = Ref<Text>(&windowObject.AddComponent<Text>());
        selector = &list.AddComponent<CharacterSelector>();
        selector->player = Ref<CharacterLook>(playerLook);
        selector->reqWindow = Ref<SceneObject>(&windowObject);
        controller = &list.AddComponent<CharacterSelectController>();
        controller->selector = Ref<CharacterSelector>(selector);
        // One skin for each way of being had: 0 is free, 1 and 2 cost credits, kEarth is earned,
        // and 63 has no catalogue entry.
        for (int skin : {0, 1, 2, kEarth, 63}) AddPreview(list, skin);
        Frame();
    }
    void AddPreview(SceneObject& list, int skin) {
        SceneObject& cell = scene.CreateObject("Cell" + std::to_string(skin), &list);
        cell.AddComponent<Image>();
        SceneObject& preview = scene.CreateObject("Preview", &cell);
        preview.AddComponent<CharacterLook>().skin = skin;
        previews[skin] = &preview.AddComponent<CharacterPreview>();
        auto& buy = cell.AddComponent<CharacterBuy>();
        buy.pricePanel = Ref<SceneObject>(&scene.CreateObject("Price", &cell));
        buy.price = Ref<Text>(&buy.pricePanel->AddComponent<Text>());
        buy.achPanel = Ref<SceneObject>(&scene.CreateObject("Progress", &cell));
        buy.achPanel->AddComponent<Slider>();
        buy.achievementFill = Ref<Image>(&buy.achPanel->AddComponent<Image>());
        buy.achievementFill->color = kFill;
        buy.buyColor = kBuy;
        buy.challengeColor = kChallenge;
        buy.achievedColor = kAchieved;
        panels[skin] = &buy;
    }
    void Frame() {
        input.BeginFrame();
        scene.Frame(kDt);
    }
    // Adding a half rounds to the nearest whole frame, so a quotient just under 12 for 0.2 s still
    // runs 12 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) Frame();
    }

    // Records the messages the menu controller's object hears.
    class MessageLog final : public Component {
        TO_COMPONENT(MessageLog)
      public:
        std::vector<std::string>* log = nullptr;
        // The handlers look at `log` only when a message arrives, so Build can set it after adding
        // the component, but it must be set before the first message.
        void OnCreate() override {
            for (const char* m : {"NewPurchase", "NewAchievementAquired", "HideNewAchievement"})
                On(m, [this, m] { log->push_back(m); });
        }
    };

    // Declared ahead of the scene, which is given its address, so it is destroyed after the scene.
    Input input;
    Scene scene;
    std::vector<std::string> messages;
    CharacterLook* playerLook = nullptr;
    RequirementWindow* window = nullptr;
    CharacterSelector* selector = nullptr;
    CharacterSelectController* controller = nullptr;
    std::map<int, CharacterPreview*> previews;
    std::map<int, CharacterBuy*> panels;
};

TEST_F(SkinPanelsTest, EachPanelShowsHowItsSkinIsHad) {
    store.SetInt(SettingsKeys::HighestStack, 20);
    store.SetInt("2", 1);  // owned
    Build();
    struct Case {
        int skin;
        bool price, progress;
        Color background;
        std::string label;
    };
    const Case cases[] = {
        {0, false, false, kBuy, ""},   // always owned
        {1, true, false, kBuy, "25"},  // a credit skin, shown whether affordable or not
        {2, false, false, kBuy, ""},   // bought
        {kEarth, false, true, kChallenge, ""},
        {63, true, false, kBuy, "-1"},  // beyond the catalogue: the "error" entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // The map's [] would insert a null panel for an unknown skin, so a case may only name
        // skins that Build added.
        const CharacterBuy& p = *panels[c.skin];
        EXPECT_EQ(p.pricePanel->ActiveSelf(), c.price);
        EXPECT_EQ(p.achPanel->ActiveSelf(), c.progress);
        EXPECT_EQ(p.Object().GetComponent<Image>()->color, c.background);
        EXPECT_EQ(p.price->GetText(), c.label);
    }
    // The bar is the highest stack over the goal: 20 of 50 boxes is 0.4.
    EXPECT_FLOAT_EQ(panels[kEarth]->achPanel->GetComponent<Slider>()->Value(), 0.4f);
    EXPECT_EQ(panels[kEarth]->achievementFill->color, kFill) << "below 1 the fill is left alone";

    // Exactly reached: a full bar in the achieved colour, and the new-skin marker asked for.
    GameData::Statistics().SetHighestStack(50);
    // Drops what Build's frame logged, so the comparison below sees only what UpdateSkins sends.
    messages.clear();
    controller->UpdateSkins();
    EXPECT_FLOAT_EQ(panels[kEarth]->achPanel->GetComponent<Slider>()->Value(), 1.0f);
    EXPECT_EQ(panels[kEarth]->achievementFill->color, kAchieved);
    // An exact comparison: the marker is hidden first and then asked for once. The other order
    // would leave it hidden although a skin is waiting.
    EXPECT_EQ(messages, (std::vector<std::string>{"HideNewAchievement", "NewAchievementAquired"}));
}

TEST_F(SkinPanelsTest, TheRequirementWindowNamesTheAchievementAndUnlocksOnlyWhenItIsMet) {
    store.SetInt(SettingsKeys::HighestStack, 20);
    Build();
    SceneObject& shown = window->Object();
    EXPECT_FALSE(shown.ActiveSelf()) << "hidden before the selector's first frame";

    window->Unlock();  // before any content: nothing
    window->progress->SetText("kept");
    struct Case {
        int skin;
        std::string label;
    };
    // The order matters: skin 1 is bought, not earned, so it must leave "kept" standing, which can
    // only be seen before the next case writes its own text.
    for (const Case& c :
         {Case{1, "kept"}, Case{kEarth, "Reach height of 50 boxes"}, Case{99, "error"}}) {
        window->SetContent(c.skin);
        EXPECT_EQ(window->progress->GetText(), c.label) << c.skin;
    }

    // The loop above left the window on skin 99, so the unlock of kEarth further down also relies
    // on this call changing the content.
    selector->ShowRequirements(kEarth);
    EXPECT_TRUE(shown.ActiveSelf());
    window->Unlock();
    EXPECT_TRUE(shown.ActiveSelf()) << "not met: it stays open";
    EXPECT_FALSE(GameData::Skins().Unlocked(kEarth));
    Frame();
    EXPECT_TRUE(shown.ActiveSelf());
    // Written out instead of using Frame, because the press has to come between BeginFrame and the
    // scene's frame to count as this frame's input.
    input.BeginFrame();
    input.PressPrimary({5, 5});
    scene.Frame(kDt);
    EXPECT_TRUE(shown.ActiveSelf()) << "up while the finger is down on it";
    input.BeginFrame();
    input.ReleasePrimary({5, 5});
    scene.Frame(kDt);
    EXPECT_FALSE(shown.ActiveSelf()) << "any press closes it, on its release";

    GameData::Statistics().SetHighestStack(50);
    selector->ShowRequirements(kEarth);
    messages.clear();
    window->Unlock();
    EXPECT_TRUE(GameData::Skins().Unlocked(kEarth));
    EXPECT_EQ(GameData::Skins().Current(), kEarth);
    EXPECT_FALSE(shown.ActiveSelf());
    // No frame has run since Unlock, so the refresh of the list happens inside that call.
    EXPECT_FALSE(panels[kEarth]->achPanel->ActiveSelf()) << "the list was refreshed";
    EXPECT_EQ(playerLook->skin, 0) << "the player changes on the next scene load";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "NewPurchase"), 0);
}

// The two skins use up the 50 credits at 25 each. Each purchase keeps its own delay; if the second
// replaced the first, skin 1 would never be worn.
TEST_F(SkinPanelsTest, QuickPurchasesEachPutTheirSkinOnInTheOrderTheyWereMade) {
    store.SetInt(SettingsKeys::Credits, 50);
    Build();
    using Selection = CharacterSelector::Selection;
    EXPECT_EQ(selector->CharacterSelected(1), Selection::Purchase);
    Seconds(0.2f);
    EXPECT_EQ(selector->CharacterSelected(2), Selection::Purchase);
    EXPECT_EQ(GameData::Persistent().Credits(), 0);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "NewPurchase"), 2);
    EXPECT_EQ(playerLook->skin, 0) << "nothing worn before the delay";
    // Now 0.45 s after the first purchase and 0.25 s after the second: the first delay has run
    // out, the second has not. The next 0.2 s bring the second to 0.45 s as well.
    Seconds(0.25f);
    EXPECT_EQ(playerLook->skin, 1);
    Seconds(0.2f);
    EXPECT_EQ(playerLook->skin, 2);
    EXPECT_EQ(GameData::Skins().Current(), 2);

    // Owned now: selecting is immediate; a locked one with no credits left is refused.
    EXPECT_EQ(selector->CharacterSelected(1), Selection::Success);
    EXPECT_EQ(playerLook->skin, 1);
    // Skin 3 has no cell in this list, yet the selector still answers for it, and a refusal leaves
    // the current skin as it was.
    EXPECT_EQ(selector->CharacterSelected(3), Selection::Failure);
    EXPECT_EQ(GameData::Skins().Current(), 1);
}

}  // namespace
}  // namespace to
