// Copies made in the blocks of freed ones: each is what a fresh copy would be, Refs to the
// freed one stay empty, and a block never turns into another type.
#include "platform/scene/SceneRecycler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "SceneTestComponents.h"
#include "platform/scene/SceneAsset.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

using test::Recorder;

// Keeps its own hooks and frames in members no scene file sets, so that a copy built in a
// used block shows whether any of its former life is left.
class Life final : public Component {
    TO_COMPONENT(Life)
  public:
    // Grows together with the "frame" entries in hooks; a reused block that was not reset would
    // start above 0.
    int frames = 0;
    // In order of the calls. Leftovers from a former life would stand in front of the new copy's
    // own "create".
    std::vector<std::string> hooks;
    void OnCreate() override { hooks.push_back("create"); }
    void OnEnable() override { hooks.push_back("enable"); }
    void OnStart() override { hooks.push_back("start"); }
    void OnFrame() override {
        hooks.push_back("frame");
        ++frames;
    }
};

// The only object is Root, so the copies of Box come from Instantiate alone. A copy holds three
// components: a Recorder and a Life on the box and a Recorder on its Label. Their order matters,
// since a later test removes the Life by its position.
constexpr const char* kScene = R"({
  "tags": ["box"],
  "layers": ["Default", "box"],
  "templates": {
    "Box": {"name": "Box", "tag": "box", "layer": "box", "position": [0, 2, 0], "scale": [2, 2, 2],
            "components": {"Recorder": {"label": "box", "number": 4, "offset": [1, 2, 3],
                                        "names": ["a"], "other": "@./Label"},
                           "Life": {}},
            "children": [{"name": "Label", "components": {"Recorder": {"label": "label"}}}]}
  },
  "objects": [{"name": "Root"}]
})";

// Holds one asset that the test's scenes share through a shared_ptr. Tests may edit its templates
// between copies to see that the next copy follows the change.
class SceneRecyclerTest : public ::testing::Test {
  protected:
    SceneRecyclerTest() {
        test::RegisterTestComponents(registry);
        // Must come before LoadText, which refuses a file that names an unregistered component
        // type.
        registry.Register<Life>();
        std::string error;
        asset = SceneLoader(registry).LoadText(kScene, "t.json", &error);
        // An ASSERT cannot be used in a constructor, because it returns from the function; a
        // failure here is reported and the test body still runs.
        EXPECT_TRUE(asset) << error;
    }
    // Loads the file into `scene`; false, with the loader's line reported, when it cannot.
    bool Load(Scene& scene) {
        scene.SetSource(asset);
        std::string error;
        const bool ok = scene.Load(&error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    // Gives the same position and rotation each time, so copies from different scenes can be
    // compared directly. The callers check the result for null before they use it.
    SceneObject* Copy(Scene& scene) {
        return asset->Template("Box").Instantiate(scene, {5, 0, 0}, {1, 0, 0, 0});
    }
    // Declared before asset and so destroyed after it, since component descriptions in the asset
    // hold entries that come from the registry.
    ComponentRegistry registry;
    std::shared_ptr<SceneAsset> asset;
};

// Where the components of a copy live, kept as numbers since the copy may be freed.
std::set<uintptr_t> Blocks(const SceneObject& o) {
    std::set<uintptr_t> out;
    // Component addresses only; the addresses of the objects themselves are not collected.
    for (const auto& c : o.Components()) out.insert(reinterpret_cast<uintptr_t>(c.get()));
    for (const SceneObject* child : o.Children()) out.merge(Blocks(*child));
    return out;
}

// The same number that Blocks stores. A pointer must not be used once its component is freed, but
// a number can still be compared.
uintptr_t BlockOf(const Component* c) {
    return reinterpret_cast<uintptr_t>(c);
}

// Everything a file, the hooks and the frame can give a copy, side by side.
void ExpectSameCopy(SceneObject& reused, SceneObject& fresh) {
    EXPECT_EQ(reused.Name(), fresh.Name());
    EXPECT_EQ(reused.Tag(), fresh.Tag());
    EXPECT_EQ(reused.Layer(), fresh.Layer());
    EXPECT_EQ(reused.ActiveInHierarchy(), fresh.ActiveInHierarchy());
    EXPECT_EQ(reused.GetTransform().LocalPosition(), fresh.GetTransform().LocalPosition());
    EXPECT_EQ(reused.GetTransform().LocalScale(), fresh.GetTransform().LocalScale());
    // Even the transform's version has to match, so a reused transform may not carry on from the
    // value of its former life.
    EXPECT_EQ(reused.GetTransform().Version(), fresh.GetTransform().Version());
    // An ASSERT because the loop below indexes both lists. It leaves this call alone, so a
    // mismatch in a child does not stop the caller's comparison.
    ASSERT_EQ(reused.Components().size(), fresh.Components().size());
    for (size_t i = 0; i < reused.Components().size(); ++i)
        EXPECT_STREQ(reused.Components()[i]->TypeName(), fresh.Components()[i]->TypeName());
    // Both the box and its Label have a Recorder, so it is read without a check. Its field other
    // is not compared, because it leads to a different object in each scene.
    const Recorder* r = reused.GetComponent<Recorder>();
    const Recorder* f = fresh.GetComponent<Recorder>();
    EXPECT_EQ(r->label, f->label);
    EXPECT_EQ(r->number, f->number);
    EXPECT_EQ(r->speed, f->speed);
    EXPECT_EQ(r->flag, f->flag);
    EXPECT_EQ(r->offset, f->offset);
    EXPECT_EQ(r->tint, f->tint);
    EXPECT_EQ(r->names, f->names);
    // The file never sets peer, so a value here could come only from an earlier life.
    EXPECT_EQ(r->peer.Get(), nullptr);
    EXPECT_EQ(f->peer.Get(), nullptr);
    // Only the box has a Life; its Label does not.
    if (const Life* life = reused.GetComponent<Life>()) {
        EXPECT_EQ(life->frames, fresh.GetComponent<Life>()->frames);
        EXPECT_EQ(life->hooks, fresh.GetComponent<Life>()->hooks);
    }
    ASSERT_EQ(reused.Children().size(), fresh.Children().size());
    for (size_t i = 0; i < reused.Children().size(); ++i)
        ExpectSameCopy(*reused.Children()[i], *fresh.Children()[i]);
}

TEST_F(SceneRecyclerTest, ACopyInFreedBlocksEqualsAFreshCopy) {
    Scene used;
    // Never frees a copy, so the one made here later is a truly fresh yardstick.
    Scene unused;
    ASSERT_TRUE(Load(unused));
    ASSERT_TRUE(Load(used));
    SceneObject* first = Copy(used);
    ASSERT_NE(first, nullptr);
    // Two frames give the Life a start and a count of 2, traces that must be gone from the next
    // copy.
    used.Frame(1 / 60.f);
    used.Frame(1 / 60.f);
    // Everything the copy's life may change, changed.
    Recorder* r = first->GetComponent<Recorder>();
    r->number = 99;
    r->names.push_back("late");
    r->flag = true;
    first->SetTag("Untagged");
    first->SetLayer(0);
    first->GetTransform().SetLocalScale({7, 7, 7});
    first->SetActive(false);
    // A child the template lacks; if it survived, the comparison of child counts would fail.
    used.CreateObject("Extra", first);
    // Has to be taken before Destroy, while the components can still be walked.
    const std::set<uintptr_t> freed = Blocks(*first);
    used.Destroy(*first);
    used.Frame(1 / 60.f);

    SceneObject* reused = Copy(used);
    SceneObject* fresh = Copy(unused);
    ASSERT_NE(reused, nullptr);
    ASSERT_NE(fresh, nullptr);
    for (uintptr_t block : Blocks(*reused))
        EXPECT_TRUE(freed.count(block)) << "built in freed blocks";
    ExpectSameCopy(*reused, *fresh);
    EXPECT_EQ(reused->GetComponent<Recorder>()->other.Get(), reused->FindChild("Label"))
        << "its reference points into itself, not at the freed copy's child";
    // Instantiate runs create and enable at once; start and frame wait for the scene's next Frame.
    EXPECT_EQ(reused->GetComponent<Life>()->hooks, (std::vector<std::string>{"create", "enable"}));

    // Both scenes advance by one equal step, so the copies stay comparable although the used scene
    // has run more frames overall.
    used.Frame(1 / 60.f);
    unused.Frame(1 / 60.f);
    ExpectSameCopy(*reused, *fresh);
    EXPECT_EQ(reused->GetComponent<Life>()->hooks,
              (std::vector<std::string>{"create", "enable", "start", "frame"}));
    // The freed copy and its Extra child must no longer be counted.
    EXPECT_EQ(used.ObjectCount(), unused.ObjectCount());
}

TEST_F(SceneRecyclerTest, RefsToAFreedCopyStayEmptyWhenItsBlocksAreUsedAgain) {
    // Declared outside the block below so that they outlive the scene and can be read after it is
    // gone.
    Ref<SceneObject> object;
    Ref<Component> component;
    {
        Scene scene;
        ASSERT_TRUE(Load(scene));
        SceneObject* first = Copy(scene);
        ASSERT_NE(first, nullptr);
        object = first;
        Ref<Recorder> recorder(first->GetComponent<Recorder>());
        // Converts a handle to a Recorder into one to its base type, which must empty along with
        // it.
        component = recorder;
        Ref<SceneObject> child(first->FindChild("Label"));
        const std::set<uintptr_t> freed = Blocks(*first);

        // The checks come before the next Frame, so handles must empty on Destroy itself and not
        // when the memory is given back.
        scene.Destroy(*first);
        EXPECT_FALSE(object) << "empty at once";
        EXPECT_FALSE(recorder);
        EXPECT_FALSE(Ref<Component>(recorder)) << "a handle made from an empty one is empty";
        scene.Frame(1 / 60.f);

        SceneObject* second = Copy(scene);
        ASSERT_NE(second, nullptr);
        // The test means nothing without this: a handle that kept just an address would now find a
        // live copy there and read as full.
        ASSERT_EQ(Blocks(*second), freed) << "the same blocks again";
        EXPECT_FALSE(object);
        EXPECT_FALSE(recorder);
        EXPECT_FALSE(component);
        EXPECT_FALSE(child);
        Ref<Recorder> now(second->GetComponent<Recorder>());
        EXPECT_EQ(now.Get(), second->GetComponent<Recorder>()) << "a handle to the new copy works";
        object = second;
        component = now;
        EXPECT_TRUE(object);
        EXPECT_TRUE(component);

        scene.Destroy(*second);
        scene.Frame(1 / 60.f);
        EXPECT_FALSE(now) << "and empties when the new copy goes in turn";
        // This copy is still alive when the scene ends, so object is emptied by the scene's
        // destruction, whereas component was already emptied with the second copy.
        object = Copy(scene);
        EXPECT_TRUE(object);
    }
    EXPECT_FALSE(object) << "a handle that outlives its scene reads empty";
    EXPECT_FALSE(component);
}

TEST_F(SceneRecyclerTest, ABlockIsUsedOnlyForItsOwnTypeAndTheTemplateAsItIsNow) {
    Scene scene;
    ASSERT_TRUE(Load(scene));
    SceneObject* first = Copy(scene);
    ASSERT_NE(first, nullptr);
    // Run-time additions: one of a type the template has, one it does not.
    const uintptr_t other = BlockOf(&first->AddComponent<test::Other>());
    // A second Recorder on the box, so the first copy leaves three Recorder blocks, one Life block
    // and one Other block behind.
    first->AddComponent<Recorder>().number = 11;
    const uintptr_t life = BlockOf(first->GetComponent<Life>());
    scene.Destroy(*first);
    scene.Frame(1 / 60.f);

    // The template changes before the next copy: a component fewer, a field and a child more.
    ObjectDesc& box = asset->templates.at("Box");
    // Position 1 is the Life, which the file lists after the Recorder.
    box.components.erase(box.components.begin() + 1);
    box.components[0].fields["number"] = 5;
    // Adding a vector's own element to it is allowed by the standard library even when the vector
    // has to grow.
    box.children.push_back(box.children[0]);
    box.children.back().name = "Second";

    // Needs three Recorders, for the box, Label and Second, and no Life, so the freed Life block
    // has no taker yet.
    SceneObject* second = Copy(scene);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->Components().size(), 1u);
    EXPECT_STREQ(second->Components()[0]->TypeName(), "Recorder");
    // The edited 5, neither the file's 4 nor the 11 left in a freed Recorder.
    EXPECT_EQ(second->GetComponent<Recorder>()->number, 5);
    EXPECT_EQ(second->GetComponent<test::Other>(), nullptr);
    ASSERT_EQ(second->Children().size(), 2u);
    EXPECT_EQ(second->Children()[1]->Name(), "Second");
    EXPECT_EQ(second->Children()[1]->GetComponent<Recorder>()->label, "label");

    // The Life's block waited for a Life; the Other's is taken by no other type.
    box.components.push_back(asset->templates.at("Box").components[0]);
    // The entry added above is a copy of the Recorder's and is turned into a Life here. Its fields
    // are emptied as well, because a Life has no "label" or "number" to set.
    box.components.back().entry = registry.Find("Life");
    box.components.back().fields = nlohmann::ordered_json::object();
    SceneObject* third = Copy(scene);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third->GetComponent<Life>(), nullptr);
    EXPECT_EQ(BlockOf(third->GetComponent<Life>()), life);
    EXPECT_EQ(Blocks(*third).count(other), 0u);
    EXPECT_EQ(third->GetComponent<Life>()->frames, 0);
    // The first copy's Life had already recorded create and enable, so a block that was not reset
    // would list them twice.
    EXPECT_EQ(third->GetComponent<Life>()->hooks, (std::vector<std::string>{"create", "enable"}));
    scene.Frame(1 / 60.f);
    EXPECT_EQ(third->GetComponent<Life>()->frames, 1);
}

}  // namespace
}  // namespace to
