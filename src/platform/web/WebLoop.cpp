#include "platform/web/WebLoop.h"

#include <emscripten.h>

#include <memory>

namespace to {
namespace {

struct Driver {
    std::function<bool()> frame;
    std::function<void()> done;
};

void Tick(void* user) {
    auto* driver = static_cast<Driver*>(user);
    if (driver->frame()) return;
    emscripten_cancel_main_loop();
    // The run ends but its window stays, showing the last frame for as long as the page does:
    // the driver, and the run it holds, are the page's from Run on.
    driver->done();
}

}  // namespace

void WebLoop::Run(std::function<bool()> frame, std::function<void()> done) {
    auto driver = std::make_unique<Driver>(Driver{std::move(frame), std::move(done)});
    // A rate of 0 paces the calls by the display; the last argument leaves the caller for good.
    emscripten_set_main_loop_arg(&Tick, driver.release(), 0, 1);
    __builtin_unreachable();
}

}  // namespace to
