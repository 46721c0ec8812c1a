// The few calls the game makes to the phone's operating system. On the desktop and headless they
// have stand-ins, so game code calls them the same way everywhere.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace to {

class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;
    // The stand-in for a scene that has none (Scene::Service); says so once in the log.
    static std::unique_ptr<AndroidBridge> MakeNull();
    // Sends the app to the background without quitting it (the back key).
    virtual void MoveTaskToBack() = 0;
    // How many presses of the back key the app would answer from where it stands before one
    // sends it to the background; told every frame. A platform whose back gesture walks a
    // history of its own (a browser's) keeps that many entries in it; a phone needs none.
    virtual void SetBackSteps(int /*steps*/) {}
    // Opens the game's own page in the store (StorePageLink of StorePackage()).
    virtual void OpenStorePage() = 0;
    // Whether a store app takes that link. A phone's bridge has one; on a computer the link goes
    // nowhere, and the game answers the tap itself.
    virtual bool HasStoreApp() const { return false; }
    // Keeps the screen from dimming or locking while the game runs.
    virtual void KeepScreenAwake() = 0;
    // A short buzz of the phone's vibration motor; ignored where there is none.
    virtual void Vibrate(int milliseconds) = 0;

    // The store's identifier of the app, which the app gives from the game's.
    void SetStorePackage(std::string package) { storePackage = std::move(package); }
    const std::string& StorePackage() const { return storePackage; }

  private:
    std::string storePackage;
};

// "market://details?id=" followed by the package identifier.
std::string StorePageLink(std::string_view package);

}  // namespace to
