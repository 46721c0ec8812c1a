#include "platform/web/WebAndroidBridge.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace to {
namespace {

// The page (WebPage.js) keeps what these need: the history entries the back gesture consumes,
// the wake lock to renew when the page is shown again.
EM_JS(void, web_leave_page, (), { Module.web.leave(); });
EM_JS(void, web_back_steps, (int steps), { Module.web.backSteps(steps); });
EM_JS(void, web_open_tab, (const char* url), { Module.web.openTab(UTF8ToString(url)); });
EM_JS(void, web_keep_awake, (), { Module.web.keepAwake(); });
EM_JS(void, web_vibrate, (int ms), { Module.web.vibrate(ms); });

// A browser cannot follow the phone's store scheme: the store's own web page for the same app.
constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=";

}  // namespace

void WebAndroidBridge::MoveTaskToBack() {
    web_leave_page();
}

void WebAndroidBridge::SetBackSteps(int steps) {
    // Passed on unchanged too: the page learns from it that a press has been answered.
    web_back_steps(steps);
}

void WebAndroidBridge::OpenStorePage() {
    const std::string link = kStoreWebPage + StorePackage();
    LogInfo("android: open store page %s", link.c_str());
    web_open_tab(link.c_str());
}

void WebAndroidBridge::KeepScreenAwake() {
    web_keep_awake();
}

void WebAndroidBridge::Vibrate(int milliseconds) {
    if (milliseconds > 0) web_vibrate(milliseconds);
}

}  // namespace to
