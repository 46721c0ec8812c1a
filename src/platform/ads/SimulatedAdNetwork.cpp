/*
 * Plays a pretend video on a clock that Update advances. Initialize records the request, Update
 * completes it after kInitSeconds in Simulated mode, and from then on Show can start a video if
 * none is running. A video finishes through End, reached from Update when its time is up or from
 * HandlePointer on the close control; End queues the result, and Update hands out the queue as its
 * last step.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/OverlayPainter.h"

namespace to {

// The match is exact and case-sensitive; on any other text `out` keeps its value.
bool SimulatedAdNetwork::ParseMode(std::string_view text, Mode& out) {
    if (text == "simulated")
        out = Mode::Simulated;
    else if (text == "instant")
        out = Mode::Instant;
    else if (text == "none")
        out = Mode::None;
    else
        return false;
    return true;
}

void SimulatedAdNetwork::Initialize(const std::string& id, bool test) {
    // `requested` stays false here, so a later call with an identifier still takes effect.
    if (id.empty()) {
        LogError("ads: initialise asked without a game identifier; ads stay off");
        return;
    }
    if (requested) {
        // Every load of the menu asks again; only a different game is worth a line.
        if (id != gameId)
            LogWarning("ads: already initialised for game %s, request for %s ignored",
                       gameId.c_str(), id.c_str());
        return;
    }
    requested = true;
    gameId = id;
    testMode = test;
    // Instant and None skip the timed wait in Update.
    if (mode != Mode::Simulated) initialized = true;
    LogInfo("ads: simulated network for game %s%s", gameId.c_str(),
            testMode ? " in test mode" : "; it only ever shows test videos");
}

bool SimulatedAdNetwork::IsReady(std::string_view) const {
    // Not ready while showing: a second Show fails instead of overwriting the running video's
    // callback.
    return mode != Mode::None && initialized && !showing;
}

void SimulatedAdNetwork::Show(std::string_view where, ShowOptions options) {
    if (!IsReady(where)) {
        LogInfo("ads: no video ready for \"%.*s\"", int(where.size()), where.data());
        results.Push(where, std::move(options.resultCallback), ShowResult::Failed);
        return;
    }
    placement = std::string(where);
    // Instant never sets `showing`, so several shows in one frame all finish and no overlay
    // appears.
    if (mode == Mode::Instant) {
        results.Push(where, std::move(options.resultCallback), ShowResult::Finished);
        return;
    }
    showing = true;
    videoTime = 0.0f;
    current = std::move(options.resultCallback);
    LogInfo("ads: showing a test video for \"%s\"", placement.c_str());
}

// Only queues the result. After a timed end the callback runs later in the same Update, after a
// press on the close control in the next one.
void SimulatedAdNetwork::End(ShowResult result) {
    showing = false;
    LogInfo("ads: video for \"%s\" %s", placement.c_str(), ShowResultName(result));
    results.Push(placement, std::move(current), result);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    current = nullptr;
}

void SimulatedAdNetwork::Update(float dt) {
    // A NaN added to either clock would stay there and make its comparison false forever.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    if (requested && !initialized) {
        initTime += dt;
        if (initTime >= kInitSeconds) initialized = true;
    }
    if (showing) {
        videoTime += dt;
        if (videoTime >= kVideoSeconds) End(ShowResult::Finished);
    }
    // Delivered last, with `showing` already cleared, so a callback can start the next video at
    // once.
    results.Deliver();
}

// On a 1080 by 1920 screen the unit is 108 and the side 162, so the box runs from (885.6, 32.4) to
// (1047.6, 194.4).
SimulatedAdNetwork::PixelBox SimulatedAdNetwork::CloseControl(glm::ivec2 screen) {
    // A tenth and a half of the screen's width: on a phone well over the 48 dp a finger needs.
    const float unit = float(std::min(screen.x, screen.y)) / 10.0f;
    const float side = unit * 1.5f;
    const glm::vec2 max(float(screen.x) - unit * 0.3f, unit * 0.3f + side);
    return {max - glm::vec2(side), max};
}

bool SimulatedAdNetwork::HandlePointer(glm::vec2 position, glm::ivec2 screen) {
    if (!showing) return false;
    // A finger still tapping at what was on screen before must not close the video the moment
    // its control comes up.
    const bool settled = videoTime >= kCloseAfterSeconds + kCloseGraceSeconds;
    // A press on the control at 2.2 s is swallowed without effect; from 2.4 s it ends the video as
    // Skipped.
    if (CanClose() && settled && CloseControl(screen).Contains(position)) End(ShowResult::Skipped);
    // Every press belongs to the video while it shows, on the control or not.
    return true;
}

void SimulatedAdNetwork::DrawOverlay(OverlayPainter& painter, glm::ivec2 screen) const {
    if (!showing) return;
    const glm::vec2 size(screen);
    const float unit = std::min(size.x, size.y) / 10.0f;
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    painter.Rect({0.0f, 0.0f}, size, Color{0.08f, 0.08f, 0.1f, 1.0f});
    // A moving stripe stands in for the picture, so a frozen overlay is easy to tell apart.
    const float sweep = std::fmod(videoTime / kVideoSeconds, 1.0f);
    painter.Rect({0.0f, size.y * 0.35f}, {size.x, size.y * 0.65f}, Color{0.16f, 0.2f, 0.32f, 1.0f});
    painter.Rect({size.x * sweep - unit * 0.5f, size.y * 0.35f},
                 {size.x * sweep + unit * 0.5f, size.y * 0.65f}, Color{0.3f, 0.38f, 0.6f, 1.0f});
    painter.Rect({0.0f, size.y * 0.15f}, {size.x, size.y * 0.15f + unit * 1.6f},
                 Color{0.9f, 0.75f, 0.1f, 1.0f});
    painter.Text("TEST AD", {size.x * 0.5f, size.y * 0.15f + unit * 0.8f}, unit * 1.1f,
                 Color{0.1f, 0.1f, 0.1f, 1.0f});
    painter.Text("simulated video", {size.x * 0.5f, size.y * 0.5f}, unit * 0.6f, white);

    // Rounded up, so the count starts at 5 and still reads 1 at 4.2 s.
    const int left = int(std::ceil(std::max(0.0f, kVideoSeconds - videoTime)));
    painter.Text("Video ends in " + std::to_string(left), {size.x * 0.5f, size.y * 0.75f},
                 unit * 0.5f, white);
    const float done = std::clamp(videoTime / kVideoSeconds, 0.0f, 1.0f);
    painter.Rect({unit, size.y * 0.8f}, {size.x - unit, size.y * 0.8f + unit * 0.2f},
                 Color{0.3f, 0.3f, 0.3f, 1.0f});
    // The bar grows from the left margin: halfway through, on a width of 1080 in portrait, it
    // reaches 108 + 864 * 0.5 = 540.
    painter.Rect({unit, size.y * 0.8f},
                 {unit + (size.x - 2.0f * unit) * done, size.y * 0.8f + unit * 0.2f}, white);

    if (CanClose()) {
        // The same box that HandlePointer tests, so the drawn control and the pressable area
        // agree.
        const PixelBox close = CloseControl(screen);
        painter.Rect(close.min, close.max, Color{0.85f, 0.85f, 0.85f, 1.0f});
        painter.Text("X", (close.min + close.max) * 0.5f, unit * 0.9f,
                     Color{0.1f, 0.1f, 0.1f, 1.0f});
    } else {
        // This branch means less than two seconds have played, so the count never shows 0: at 0.5
        // s it reads 2.
        const int wait = int(std::ceil(kCloseAfterSeconds - videoTime));
        painter.Text("close in " + std::to_string(wait), {size.x - unit * 1.5f, unit * 0.8f},
                     unit * 0.35f, white);
    }
}

}  // namespace to
