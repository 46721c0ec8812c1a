#include "platform/scene/Routine.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace to {

void Routine::promise_type::unhandled_exception() {
    // A routine never takes the frame loop down with it.
    failed = true;
    LogError("a timed routine raised an exception and was ended");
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
    if (runner) runner->StopRoutine(*this);
    if (handle) handle.destroy();
    handle = {};
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Scene* s = h.promise().scene;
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
    h.promise().resumeAt = s ? s->ScaledTime() : 0.0;
    h.promise().resumeFrame = (s ? s->FrameNumber() : 0) + 1;
    h.promise().realTime = false;
}

}  // namespace to
