// The desktop stand-in for the phone: the back key minimises the window, the store link goes to
// the system's URL handler, the screen saver is held off and a vibration rumbles the game
// controllers.
#pragma once

#include <functional>
#include <string>

#include "platform/android/AndroidBridge.h"

namespace to {

class DesktopAndroidBridge final : public AndroidBridge {
  public:
    // Opens a link; false when nothing could open it.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static bool OpenWithSystem(const std::string& url);

    // `minimise` is the window's (the app gives it); `open` defaults to the system's handler.
    explicit DesktopAndroidBridge(std::function<void()> minimiseIn,
                                  UrlOpener openIn = OpenWithSystem)
        : minimise(std::move(minimiseIn)), open(std::move(openIn)) {}

    void MoveTaskToBack() override;
    void OpenStorePage() override;
    void KeepScreenAwake() override;
    void Vibrate(int milliseconds) override;

    // The window's rumble of its attached controllers (the app gives it); without one a
    // vibration does nothing.
    void SetRumble(std::function<void(int milliseconds)> r) { rumble = std::move(r); }

  private:
    std::function<void()> minimise;
    UrlOpener open;
    std::function<void(int)> rumble;
};

}  // namespace to
