// The phone calls' stand-ins: what the headless one records, what the desktop one hands on, and
// the store link built from the package identifier they were given.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/android/DesktopAndroidBridge.h"
#include "platform/android/HeadlessAndroidBridge.h"

namespace to {
namespace {

constexpr const char* kPackage = "org.example.stacker";
const std::string kLink = std::string("market://details?id=") + kPackage;

TEST(AndroidBridge, TheStoreLinkCarriesTheGivenPackage) {
    EXPECT_EQ(StorePageLink(kPackage), kLink);
}

TEST(AndroidBridge, HeadlessRecordsEveryCallInOrder) {
    HeadlessAndroidBridge bridge;
    bridge.SetStorePackage(kPackage);
    EXPECT_TRUE(bridge.LastLink().empty());
    bridge.KeepScreenAwake();
    bridge.MoveTaskToBack();
    bridge.OpenStorePage();
    bridge.MoveTaskToBack();
    bridge.Vibrate(30);
    EXPECT_EQ(bridge.Calls(),
              (std::vector<std::string>{"KeepScreenAwake", "MoveTaskToBack",
                                        "OpenStorePage " + kLink, "MoveTaskToBack", "Vibrate 30"}));
    EXPECT_EQ(bridge.LastLink(), kLink);
}

// A vibration on every perfect landing: a long headless run must not grow the record forever.
TEST(AndroidBridge, HeadlessKeepsOnlyTheLatestCallsAndNoneWhenAskedTo) {
    HeadlessAndroidBridge bridge(3);
    bridge.KeepScreenAwake();
    for (int ms = 1; ms <= 1000; ++ms) bridge.Vibrate(ms);
    EXPECT_EQ(bridge.Calls(),
              (std::vector<std::string>{"Vibrate 998", "Vibrate 999", "Vibrate 1000"}));
    HeadlessAndroidBridge silent(0);
    silent.KeepScreenAwake();
    silent.Vibrate(30);
    EXPECT_TRUE(silent.Calls().empty());
}

TEST(AndroidBridge, DesktopMinimisesOpensTheLinkAndHoldsOffTheScreenSaver) {
    int minimised = 0;
    std::vector<std::string> opened;
    DesktopAndroidBridge bridge([&] { ++minimised; },
                                [&](const std::string& url) {
                                    opened.push_back(url);
                                    return false;  // no handler for the link here: must not matter
                                });
    bridge.SetStorePackage(kPackage);
    bridge.MoveTaskToBack();
    EXPECT_EQ(minimised, 1);
    bridge.OpenStorePage();
    EXPECT_EQ(opened, std::vector<std::string>{kLink});

    // A vibration rumbles the window's controllers; a buzz of no length is none.
    bridge.Vibrate(10);
    std::vector<int> rumbles;
    bridge.SetRumble([&](int ms) { rumbles.push_back(ms); });
    bridge.Vibrate(40);
    bridge.Vibrate(0);
    EXPECT_EQ(rumbles, std::vector<int>{40});

    // Without a window to minimise the call is only logged.
    DesktopAndroidBridge windowless(nullptr);
    EXPECT_NO_FATAL_FAILURE(windowless.MoveTaskToBack());

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_EnableScreenSaver();
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());
    bridge.KeepScreenAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace to
