#include "platform/web/WebRun.h"

#include <SDL.h>
#include <emscripten.h>

#include <memory>

#include "platform/app/AppRun.h"
#include "platform/web/WebLoop.h"

// The page's back gesture (a history entry consumed) reaches the game as the phone's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void WebPressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

namespace to {
namespace {

EM_JS(void, web_frame_shown, (), { Module.web.frameShown(); });
EM_JS(int, web_later_loaded, (), { return Module.web.laterLoaded() ? 1 : 0; });
EM_JS(void, web_run_ended, (int status, const char* report),
      { Module.web.runEnded(status, UTF8ToString(report)); });

// A run and the options it reads, together on the heap: the caller's copy of the options
// lives on the stack the browser takes back.
struct PageRun {
    PageRun(AppDelegate& game, const GameInfo& info, const AppOptions& given)
        : options(given), run(game, info, options) {}
    const AppOptions options;
    AppRun run;
};

}  // namespace

int RunInPage(AppDelegate& game, const GameInfo& info, const AppOptions& options) {
    auto page = std::make_shared<PageRun>(game, info, options);
    AppRun& run = page->run;
    for (int (AppRun::*step)() : {&AppRun::ReadScene, &AppRun::StartDevices, &AppRun::AwaitScene,
                                  &AppRun::OpenStore, &AppRun::CheckOutputs, &AppRun::LoadScene})
        if (const int code = (run.*step)()) {
            // Its line went to the console; the page says the game could not start.
            web_run_ended(code, "");
            return code;
        }
    run.AwaitLaterAssets();
    WebLoop::Run(
        [page, first = true, waiting = true]() mutable {
            // What the first frame did not need is taken in once the page has fetched it.
            if (waiting && !first && web_later_loaded()) {
                waiting = false;
                page->run.FinishLoading();
            }
            const bool more = page->run.Tick();
            // The browser presents what a call drew once the call returns: the page learns of
            // the first frame (its loading is over) after that call.
            if (first) web_frame_shown();
            first = false;
            return more;
        },
        [page] { web_run_ended(page->run.Shutdown(), page->options.report.c_str()); });
}

}  // namespace to
