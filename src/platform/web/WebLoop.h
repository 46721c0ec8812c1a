// The page's frame loop. A browser owns the loop of its page: it calls the page back once a
// display frame (requestAnimationFrame), and nothing may block between two calls.
#pragma once

#include <functional>

namespace to {

class WebLoop {
  public:
    // Hands the loop to the browser: `frame` is called once a display frame until it returns
    // false, then `done` once; neither is destroyed, so what they hold stays as the page shows
    // it. Never returns, but leaves the caller's frames (their destructors run): what the frames
    // use must not live on the caller's stack.
    [[noreturn]] static void Run(std::function<bool()> frame, std::function<void()> done);
};

}  // namespace to
