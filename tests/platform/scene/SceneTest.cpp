// Lifecycle order, destruction, look-ups, messages, routines and the time scale.
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include "SceneTestComponents.h"
#include "platform/core/Log.h"

namespace to {
namespace {

using test::Recorder;
using Journal = std::vector<std::string>;

// Steps scenes by hand with Frame and compares journals: a Recorder writes its hooks, a Listener
// its name for each message, a Waiter the progress of its routine, so one vector comparison checks
// both which calls came and in what order. AddRecorder fills the fields before Attach because the
// create and enable hooks run inside Attach and already need the journal and label. Journals are
// cleared between steps so that the next comparison covers one step alone. The transform test
// needs no journal and checks worked positions instead.
Recorder& AddRecorder(SceneObject& o, Journal& j, const std::string& label) {
    // Fields first, hooks after, as the loader does.
    auto owned = std::make_unique<Recorder>();
    owned->journal = &j;
    owned->label = label;
    Component& c = o.Attach(std::move(owned), true);
    // The downcast holds because the attached component is the Recorder made above; after the move
    // this reference is the only way back to it.
    return static_cast<Recorder&>(c);
}

struct Spawner final : Component {
    TO_COMPONENT(Spawner)
    Journal* j = nullptr;
    // Limits the spawning to one frame; without it the second frame would add another "c" and its
    // hooks would show up in the journal.
    bool done = false;
    void OnFrame() override;
};

TEST(SceneLifecycle, HooksRunInOrderAndNewComponentsStartNextFrame) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    EXPECT_EQ(j, (Journal{"a.create", "a.enable", "b.create", "b.enable"}));
    j.clear();

    // A component created during a frame gets its first call on the next one.
    scene.CreateObject("s").AddComponent<Spawner>().j = &j;
    scene.Frame(1 / 60.f);
    // Starts for the whole scene come before the first frame call. The object made inside that
    // frame is created and enabled on the spot, but its start waits.
    EXPECT_EQ(j, (Journal{"a.start", "b.start", "a.frame", "b.frame", "c.create", "c.enable"}));
    j.clear();
    scene.Frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"c.start", "a.frame", "b.frame", "c.frame"}));
}

TEST(SceneLifecycle, InactiveObjectsGetNoCallsAndReenableInOrder) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    SceneObject& parent = scene.CreateObject("p");
    SceneObject& child = scene.CreateObject("c", &parent);
    Recorder& r = AddRecorder(child, j, "c");
    // Switched off before any frame has run, so the child has been enabled but not yet started;
    // its start must come with the first frame after the parent is active again.
    parent.SetActive(false);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"c.create", "c.enable", "c.disable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    j.clear();
    parent.SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"c.enable", "c.start", "c.frame"}));
    j.clear();
    // Switches off the component alone; its object stays active, yet the frame call stops just the
    // same.
    r.SetEnabled(false);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"c.disable"}));
}

TEST(SceneDestruction, DestroyedObjectsLeaveLookupsAtOnceAndDieAtFrameEnd) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    SceneObject& box = scene.CreateObject("box");
    box.SetTag("box");
    SceneObject& coin = scene.CreateObject("coin", &box);
    Recorder& r = AddRecorder(coin, j, "coin");
    Ref<SceneObject> boxRef(box);
    Ref<Recorder> coinRef(r);
    scene.Frame(1 / 60.f);
    j.clear();

    // Destroying the parent takes the child along: look-ups and handles for both go empty now,
    // while the hooks are still to come.
    scene.Destroy(box);
    EXPECT_EQ(scene.Find("box"), nullptr);
    EXPECT_EQ(scene.Find("coin"), nullptr);
    EXPECT_EQ(scene.FindWithTag("box"), nullptr);
    EXPECT_EQ(scene.FindComponent<Recorder>(), nullptr);
    EXPECT_FALSE(boxRef);
    EXPECT_FALSE(coinRef);
    EXPECT_TRUE(j.empty()) << "hooks wait for the end of the frame";
    scene.Frame(1 / 60.f);
    // There is no "coin.frame": a component marked for destruction gets no frame call in its last
    // frame, only disable and then destroy.
    EXPECT_EQ(j, (Journal{"coin.disable", "coin.destroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneDestruction, ARemovedComponentLeavesTheObject) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    SceneObject& o = scene.CreateObject("o");
    Recorder& r = AddRecorder(o, j, "r");
    o.AddComponent<test::Other>();
    scene.Destroy(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    scene.Frame(1 / 60.f);
    // The list of components is checked after the frame, whereas the look-up by type above must
    // already miss the removed one before it.
    EXPECT_EQ(o.Components().size(), 1u);
    EXPECT_NE(o.GetComponent<test::Other>(), nullptr);
}

void Spawner::OnFrame() {
    if (done) return;
    done = true;
    // Dereferences j without a check, so the test has to set it before the first Frame.
    AddRecorder(GetScene().CreateObject("c"), *j, "c");
}

struct Listener final : Component {
    TO_COMPONENT(Listener)
    std::string name;
    Journal* j = nullptr;
    void OnCreate() override {
        // The handler reads name and j when a message arrives, not when it is registered.
        On("Ping", [this] { j->push_back(name); });
    }
};

TEST(SceneMessages, UpDownAndRequiredReceivers) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& mid = scene.CreateObject("mid", &root);
    SceneObject& leaf = scene.CreateObject("leaf", &mid);
    SceneObject& lone = scene.CreateObject("lone");
    // "lone" is left out on purpose of the check below: with no Listener, a message to it finds no
    // receiver.
    for (SceneObject* o : {&root, &mid, &leaf}) {
        auto l = std::make_unique<Listener>();
        l->name = o->Name();
        l->j = &j;
        o->Attach(std::move(l), true);
    }
    EXPECT_TRUE(leaf.SendMessageUpwards("Ping"));
    // The walk up includes the object it starts from, and the broadcast below reaches a parent
    // before its children.
    EXPECT_EQ(j, (Journal{"leaf", "mid", "root"}));
    j.clear();
    EXPECT_TRUE(root.BroadcastMessage("Ping"));
    EXPECT_EQ(j, (Journal{"root", "mid", "leaf"}));
    j.clear();
    EXPECT_TRUE(mid.SendMessage("Ping"));
    EXPECT_EQ(j, (Journal{"mid"}));

    std::vector<std::string> logged;
    // The lambda captures nothing, so the vector reaches it through the user pointer and must stay
    // alive while the sink is set.
    Log::SetSink([](LogLevel, std::string_view m,
                    void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
                 &logged);
    EXPECT_FALSE(lone.SendMessage("Ping"));  // optional: silent
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(lone.SendMessage("Ping", true));  // required: one logged error
    // Taken off before the ASSERT, which may leave the test early and would otherwise leave a sink
    // pointing at a dead vector.
    Log::SetSink(nullptr, nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Ping"), std::string::npos);
}

struct Waiter final : Component {
    TO_COMPONENT(Waiter)
    Journal j;
    // Kept as a member so that the same routine can be stopped and started again.
    Routine routine;
    // The journal shows how far it got: one entry during the first wait, two during the second,
    // three at the end.
    Routine Steps() {
        j.push_back("begin");
        co_await WaitSeconds{0.5f};
        j.push_back("after wait");
        co_await WaitSeconds{0.5f};
        j.push_back("end");
    }
};

TEST(SceneRoutines, StopInsideAWaitAndStartAgainResumesAtOnce) {
    Scene scene;
    Waiter& w = scene.CreateObject("w").AddComponent<Waiter>();
    w.routine = w.Steps();
    w.StartRoutine(w.routine);
    EXPECT_EQ(w.j, (Journal{"begin"})) << "Start runs up to the first wait at once";
    for (int i = 0; i < 10; ++i) scene.Frame(0.02f);  // 0.2 s into the 0.5 s wait
    w.StopRoutine(w.routine);
    for (int i = 0; i < 100; ++i) scene.Frame(0.02f);  // stopped: nothing happens
    EXPECT_EQ(w.j, (Journal{"begin"}));
    w.StartRoutine(w.routine);
    EXPECT_EQ(w.j, (Journal{"begin", "after wait"})) << "the rest of the wait is dropped";
    for (int i = 0; i < 24; ++i) scene.Frame(0.02f);
    EXPECT_EQ(w.j.size(), 2u) << "0.48 s of a 0.5 s wait";
    // The 25th frame since the restart brings the second wait to 25 * 0.02 = 0.5 s.
    scene.Frame(0.02f);
    EXPECT_EQ(w.j.back(), "end");
    EXPECT_TRUE(w.routine.Done());
}

TEST(SceneRoutines, TimeScaleZeroFreezesWaitsButNotRealTime) {
    Scene scene;
    Waiter& w = scene.CreateObject("w").AddComponent<Waiter>();
    w.routine = w.Steps();
    w.StartRoutine(w.routine);
    // Set while the routine is already inside its first wait, so a wait under way must freeze too.
    scene.Clock().SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) scene.Frame(1 / 60.f);
    EXPECT_EQ(w.j.size(), 1u);
    EXPECT_EQ(scene.Clock().DeltaTime(), 0.0f);
    EXPECT_NEAR(scene.Clock().RealTimeSinceStart(), 2.0, 1e-4);
    scene.Clock().SetTimeScale(1.0f);
    // 30 frames of 1/60 s make the 0.5 s of the first wait; the 2 s spent at scale zero count for
    // nothing.
    for (int i = 0; i < 30; ++i) scene.Frame(1 / 60.f);
    EXPECT_EQ(w.j.size(), 2u);
}

TEST(SceneRoutines, ARoutineDiesWithItsObject) {
    Scene scene;
    SceneObject& o = scene.CreateObject("w");
    Waiter& w = o.AddComponent<Waiter>();
    w.routine = w.Steps();
    w.StartRoutine(w.routine);
    scene.Destroy(o);
    // 60 frames are 1.2 s, longer than both waits together, so a routine left running would have
    // come due.
    for (int i = 0; i < 60; ++i) scene.Frame(0.02f);  // would resume into freed memory
    SUCCEED();
}

TEST(SceneTransform, ReparentKeepingOrNotKeepingWorldPlacement) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("p");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = scene.CreateObject("c");
    child.GetTransform().SetLocalPosition({1, 2, 3});

    child.GetTransform().SetParent(&parent.GetTransform(), true);
    glm::vec3 kept = child.GetTransform().Position();
    EXPECT_NEAR(kept.x, 1, 1e-5);
    EXPECT_NEAR(kept.y, 2, 1e-5);
    // Keeping the world place means solving for the local one: (1 - 10) / 2 = -4.5.
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, -4.5f, 1e-5);

    // Detaching with the world place kept brings the local position back to (1, 2, 3). Reparenting
    // without keeping it then gives x = 10 + 2 * 1 = 12 and z = 0 + 2 * 3 = 6.
    child.GetTransform().SetParent(nullptr, true);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    glm::vec3 moved = child.GetTransform().Position();
    EXPECT_NEAR(moved.x, 12, 1e-5);
    EXPECT_NEAR(moved.z, 6, 1e-5);
    EXPECT_FALSE(parent.GetTransform().SetParent(&child.GetTransform())) << "no cycles";
}

}  // namespace
}  // namespace to
