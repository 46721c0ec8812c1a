// Timed routines as C++20 coroutines: `co_await WaitSeconds{0.45f};` inside a Routine function.
// A routine is created suspended; Component::StartRoutine runs it at once up to its first wait,
// StopRoutine suspends it where it stands and drops the rest of the wait, and a later
// StartRoutine resumes it at once. A routine dies with its owner (its frame is freed with it).
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace to {

class Scene;

class Routine {
  public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // The wait the routine stands in: resume once the scene's scaled time reaches
        // resumeAt, and never in the frame the wait began.
        double resumeAt = 0.0;
        uint64_t resumeFrame = 0;
        // resumeAt is on the clock's unscaled time (a wait that runs while the game is paused).
        bool realTime = false;
        bool failed = false;
        Scene* scene = nullptr;  // set when the routine is started
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept { *this = std::move(other); }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    bool Running() const { return runner != nullptr; }
    // Seconds of game time left of the wait the routine stands in; 0 when it stands in none.
    double WaitLeft() const;
    // Makes the game-time wait the routine stands in end this many seconds from now (at least a
    // moment from now: a wait moved into the past would end while the game's time stands still).
    void SetWaitLeft(double seconds);

  private:
    friend class Scene;
    explicit Routine(Handle h) : handle(h) {}
    void Release();

    Handle handle;
    Scene* runner = nullptr;  // the scene that schedules it while it runs
};

// Waits this many seconds of scaled frame time (time scale 0 freezes it).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled frame time: it runs on while the time scale is 0, for
// what must move while the game stands still.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace to
