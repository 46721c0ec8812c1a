// The ad network of desktop and headless runs: it gets ready after about a second, shows a
// full-screen test "video" with a countdown and a close control, and answers on the frame loop.
#pragma once

#include <string>
#include <string_view>

#include "platform/ads/AdResultQueue.h"
#include "platform/ads/VideoAdService.h"

namespace to {

class SimulatedAdNetwork final : public VideoAdService {
  public:
    enum class Mode {
        Simulated,  // ready a second after initialising; videos play 5 s and can be closed
        Instant,    // ready at once; every show finishes on the next Update (scripted runs, soaks)
        None,       // initialises, but never has a video: the game sees "not ready"
    };
    static constexpr float kInitSeconds = 1.0f;
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kCloseAfterSeconds = 2.0f;
    // The close control ignores presses for this long after it appears.
    static constexpr float kCloseGraceSeconds = 0.4f;

    // "simulated", "instant" or "none"; false for anything else.
    static bool ParseMode(std::string_view text, Mode& out);

    explicit SimulatedAdNetwork(Mode modeIn = Mode::Simulated) : mode(modeIn) {}

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized; }
    bool IsSupported() const override { return true; }
    bool IsReady(std::string_view placement = {}) const override;
    void Show(std::string_view placement, ShowOptions options) override;

    void Update(float dt) override;
    bool IsShowing() const override { return showing; }
    void DrawOverlay(OverlayPainter& painter, glm::ivec2 screen) const override;
    bool HandlePointer(glm::vec2 position, glm::ivec2 screen) override;

    struct PixelBox {
        glm::vec2 min, max;
        bool Contains(glm::vec2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
        }
    };
    // Where the close control sits on a screen of `screen` pixels.
    static PixelBox CloseControl(glm::ivec2 screen);
    // Seconds the current video has played; whether it can be closed yet.
    float VideoTime() const { return videoTime; }
    bool CanClose() const { return showing && videoTime >= kCloseAfterSeconds; }
    Mode GetMode() const { return mode; }
    const std::string& GameId() const { return gameId; }
    bool TestMode() const { return testMode; }

  private:
    void End(ShowResult result);

    Mode mode;
    std::string gameId;
    bool testMode = false;
    bool requested = false;
    bool initialized = false;
    float initTime = 0.0f;
    bool showing = false;
    float videoTime = 0.0f;
    std::string placement;
    ResultCallback current;
    AdResultQueue results;
};

}  // namespace to
