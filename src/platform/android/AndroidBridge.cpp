#include "platform/android/AndroidBridge.h"

#include "BuildConfig.h"

namespace to {

std::string StorePageLink() {
    return std::string("market://details?id=") + TALLORDER_PACKAGE_ID;
}

}  // namespace to
