// What ends a run from outside its own code: an allocation that fails anywhere, and the signals
// that ask a run to stop.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>

#include "platform/app/OutOfMemory.h"
#include "platform/app/StopSignals.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

using OutOfMemoryDeathTest = ::testing::Test;

TEST_F(OutOfMemoryDeathTest, AFailedAllocationNobodyCatchesIsOneLineAndExitOne) {
    // On a thread of its own, where nothing of the app can catch it.
    EXPECT_EXIT(
        {
            OutOfMemory::Install("prog");
            std::thread([] { throw std::bad_alloc(); }).join();
        },
        ::testing::ExitedWithCode(1), "^prog: out of memory\n$");
    // Any other exception that escapes is a fault of ours and still aborts.
    EXPECT_EXIT(
        {
            OutOfMemory::Install("prog");
            std::thread([] { throw std::runtime_error("ours"); }).join();
        },
        ::testing::KilledBySignal(SIGABRT), "");
}

class Greedy final : public Component {
    TO_COMPONENT(Greedy)
  public:
    void OnFrame() override { throw std::bad_alloc(); }
};

class Faulty final : public Component {
    TO_COMPONENT(Faulty)
  public:
    void OnFrame() override { throw std::runtime_error("a component's own failure"); }
};

TEST(OutOfMemory, LeavesTheFrameThatAComponentsOwnFailureDoesNot) {
    Scene scene;
    scene.CreateObject("f").AddComponent<Faulty>();
    EXPECT_NO_THROW(scene.Frame(1.0f / 60.0f)) << "logged, and the frame goes on";
    scene.CreateObject("g").AddComponent<Greedy>();
    EXPECT_THROW(scene.Frame(1.0f / 60.0f), std::bad_alloc);
}

using StopSignalsDeathTest = ::testing::Test;

TEST_F(StopSignalsDeathTest, ASignalAsksOnceAndASecondOneEndsTheRun) {
    EXPECT_EXIT(
        {
            StopSignals::Install();
            for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
                StopSignals::Clear();
                ::raise(signal);
                if (StopSignals::Received() != signal) std::_Exit(10 + signal);
            }
            ::raise(SIGTERM);
            std::_Exit(2);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

TEST_F(StopSignalsDeathTest, ASignalTheRunWasStartedIgnoringStaysIgnored) {
    // As nohup starts a run: its hang-up is meant to pass unnoticed.
    EXPECT_EXIT(
        {
            ::signal(SIGHUP, SIG_IGN);
            StopSignals::Install();
            ::raise(SIGHUP);
            std::_Exit(StopSignals::Received() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace to
