// Services looked up with Service are never missing: the provided one or an announced stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace to {
namespace {

struct Counter {
    explicit Counter(int start) : count(start) {}
    static std::unique_ptr<Counter> MakeNull() {
        LogWarning("no counter: one from zero stands in");
        return std::make_unique<Counter>(0);
    }
    int count;
};

TEST(ServiceTest, TheProvidedServiceOrOneStandInThatIsAnnouncedOnce) {
    std::vector<std::string> logged;
    Log::SetSink([](LogLevel, std::string_view m,
                    void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
                 &logged);
    Scene scene;
    Counter& standIn = scene.Service<Counter>();
    // Changes the state so that the count of 1 below tells this object from a newly made one,
    // which would start at 0.
    ++standIn.count;
    EXPECT_EQ(&scene.Service<Counter>(), &standIn);
    EXPECT_EQ(scene.Service<Counter>().count, 1) << "the stand-in keeps its state";

    Counter provided(7);
    scene.Provide<Counter>(&provided);
    EXPECT_EQ(&scene.Service<Counter>(), &provided);
    scene.Provide<Counter>(nullptr);
    EXPECT_EQ(&scene.Service<Counter>(), &standIn);
    Log::SetSink(nullptr, nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no counter"), std::string::npos);
}

}  // namespace
}  // namespace to
