#include "platform/android/DesktopAndroidBridge.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace to {

bool DesktopAndroidBridge::OpenWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
    return false;
}

void DesktopAndroidBridge::MoveTaskToBack() {
    if (minimise)
        minimise();
    else
        LogInfo("android: move task to back (no window to minimise)");
}

void DesktopAndroidBridge::OpenStorePage() {
    const std::string link = StorePageLink(StorePackage());
    LogInfo("android: open store page %s", link.c_str());
    if (open) open(link);
}

void DesktopAndroidBridge::Vibrate(int milliseconds) {
    if (rumble && milliseconds > 0) rumble(milliseconds);
}

void DesktopAndroidBridge::KeepScreenAwake() {
    // SDL already holds the screen saver off while a window is open; this keeps it so even if
    // a hint or an earlier call turned that off.
    SDL_DisableScreenSaver();
}

}  // namespace to
