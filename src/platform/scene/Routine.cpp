/*
 * Moves a coroutine's frame between Routine objects and records in its promise when it may go on.
 * The await_suspend functions write a time and a frame number, which Scene::RunRoutines compares
 * with its clocks. The scene lists running routines by address, so a move or a release has to tell
 * it.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace to {

void Routine::promise_type::unhandled_exception() {
    // A routine never takes the frame loop down with it; it ends here.
    failed = true;
    GuardFailed("Routine", "resume", {}, std::current_exception());
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Release();
        handle = std::exchange(other.handle, {});
        runner = std::exchange(other.runner, nullptr);
        if (runner) runner->RebindRoutine(other, *this);
    }
    return *this;
}

Routine::~Routine() {
    Release();
}

void Routine::Release() {
    // Leaves the scene's list while the frame still exists; RunRoutines reads the promise of each
    // listed routine.
    if (runner) runner->StopRoutine(*this);
    if (handle) handle.destroy();
    handle = {};
}

double Routine::WaitLeft() const {
    if (!handle || handle.done() || handle.promise().realTime) return 0.0;
    const Scene* s = handle.promise().scene;
    const double left = handle.promise().resumeAt - (s ? s->ScaledTime() : 0.0);
    return left > 0.0 ? left : 0.0;
}

void Routine::SetWaitLeft(double seconds) {
    if (!handle || handle.done() || handle.promise().realTime) return;
    constexpr double kMoment = 1e-3;
    const Scene* s = handle.promise().scene;
    handle.promise().resumeAt =
        (s ? s->ScaledTime() : 0.0) + (seconds > kMoment ? seconds : kMoment);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Scene* s = h.promise().scene;
    // Counts from Now, the instant RunRoutines gives the resumed routine, so chained waits do not
    // add up frame rounding: a 0.5 s wait after one that ended at 10.01 ends at 10.51, even if the
    // frame stands at 10.02.
    h.promise().resumeAt = (s ? s->Now() : 0.0) + static_cast<double>(seconds);
    h.promise().resumeFrame = (s ? s->FrameNumber() : 0) + 1;
    h.promise().realTime = false;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Scene* s = h.promise().scene;
    h.promise().resumeAt =
        (s ? s->Clock().RealTimeSinceStart() : 0.0) + static_cast<double>(seconds);
    h.promise().resumeFrame = (s ? s->FrameNumber() : 0) + 1;
    h.promise().realTime = true;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Scene* s = h.promise().scene;
    // This time is already reached, so the frame number alone decides.
    h.promise().resumeAt = s ? s->ScaledTime() : 0.0;
    h.promise().resumeFrame = (s ? s->FrameNumber() : 0) + 1;
    h.promise().realTime = false;
}

}  // namespace to
