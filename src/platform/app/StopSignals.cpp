#include "platform/app/StopSignals.h"

#include <SDL_hints.h>
#include <signal.h>

#include <atomic>
#include <initializer_list>

namespace to {
namespace {

// A signal handler can reach nothing but a lock-free atomic (or a sig_atomic_t): this is the
// one thing the handler touches.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
    received.store(signal, std::memory_order_relaxed);
}

}  // namespace

void StopSignals::Install() {
    // SDL would turn SIGINT and SIGTERM into a quit event only while its event system runs,
    // and leave SIGHUP to kill us: one handler for every kind of run instead.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction was {};
        if (::sigaction(signal, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction on {};
        on.sa_handler = OnStopSignal;
        sigemptyset(&on.sa_mask);
        // Interrupted calls are restarted: the frame loop looks at the flag often enough, and
        // nothing we call has to cope with EINTR. One signal asks; the next one insists.
        on.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(signal, &on, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

int StopSignals::Received() {
    return received.load(std::memory_order_relaxed);
}

void StopSignals::Clear() {
    received.store(0, std::memory_order_relaxed);
}

}  // namespace to
