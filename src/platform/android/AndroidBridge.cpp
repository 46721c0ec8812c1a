/*
 * Builds the store page link that the desktop and headless bridges use.
 */
#include "platform/android/AndroidBridge.h"

namespace to {

std::string StorePageLink(std::string_view package) {
    return std::string("market://details?id=") + std::string(package);
}

}  // namespace to
