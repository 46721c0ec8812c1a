// The video-advertisement service the game talks to. The game makes the calls of the first
// block; the app's frame loop makes the others. Results always arrive from Update, on the frame
// loop's thread, never from inside Show.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace to {

class OverlayPainter;

class VideoAdService {
  public:
    enum class ShowResult { Finished, Skipped, Failed };
    // Called once per Show. It may run after its requester is gone (a scene reload in
    // between), so a callback captures Refs, never raw pointers or references to components.
    using ResultCallback = std::function<void(ShowResult)>;
    struct ShowOptions {
        ResultCallback resultCallback;
    };

    virtual ~VideoAdService() = default;
    // The stand-in for a scene that has none (Scene::Service); says so once in the log.
    static std::unique_ptr<VideoAdService> MakeNull();

    // Asks the service to get ready for this game. A repeated request for the same game is
    // accepted and changes nothing.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    // Whether this platform can show videos at all.
    virtual bool IsSupported() const = 0;
    // Whether a video can be shown now; an empty placement asks about the default one.
    virtual bool IsReady(std::string_view placement = {}) const = 0;
    // Shows a video; the result reaches options.resultCallback from a later Update. A show that
    // cannot start (not ready, another one showing) reports Failed.
    virtual void Show(std::string_view placement, ShowOptions options) = 0;

    // Once a frame from the app, with the frame's real (unscaled) delta in seconds.
    virtual void Update(float dt) = 0;
    // While a video covers the screen the app draws it last and routes presses to it.
    virtual bool IsShowing() const { return false; }
    virtual void DrawOverlay(OverlayPainter& /*painter*/, glm::ivec2 /*screen*/) const {}
    // A press at `position` (pixels, origin top left) on a screen of `screen` pixels; true when
    // the video took it, so the game below must not see it.
    virtual bool HandlePointer(glm::vec2 /*position*/, glm::ivec2 /*screen*/) { return false; }
};

const char* ShowResultName(VideoAdService::ShowResult result);

}  // namespace to
