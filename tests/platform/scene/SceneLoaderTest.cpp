// Scene files: what a good file makes, and the one error line for each kind of bad file.
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include "SceneTestComponents.h"

namespace to {
namespace {

using test::Recorder;

// Shared base of the loader tests. The error string is both what a failed load leaves behind and
// what the assertions print, so a test that loads twice sees only the latest message. gtest builds
// a new fixture for each test, so nothing carries over from one to the next.
class SceneLoaderTest : public ::testing::Test {
  protected:
    // The names under "components" in the test files are looked up in this registry, so Recorder
    // and Other must be registered before the first Load.
    SceneLoaderTest() { test::RegisterTestComponents(registry); }
    // Clears the error first, so a message from an earlier call can't satisfy a later check. The
    // name "t.json" opens no real file; it is the prefix that error lines are expected to carry.
    // The result is null when the text is refused.
    std::shared_ptr<SceneAsset> Load(const std::string& text) {
        error.clear();
        return SceneLoader(registry).LoadText(text, "t.json", &error);
    }
    ComponentRegistry registry;
    std::string error;
};

// Uses each form of reference: "@./Label" starts at the object holding the field,
// "@/Player#Recorder" starts at the scene's top and names a component type, and "$Box" names a
// template. Stack points at Player, which is listed after it, so references can be resolved only
// once the objects exist. The curve mixes a two-number key with a four-number one.
constexpr const char* kGood = R"({
  "tags": ["Player", "box"],
  "layers": ["Default", "box", "stack"],
  "templates": {
    "Box": {"name": "Box", "tag": "box", "layer": "box",
            "components": {"Recorder": {"label": "box", "other": "@./Label"}},
            "children": [{"name": "Label", "components": {"Recorder": {"label": "label"}}}]}
  },
  "objects": [
    {"name": "Stack", "position": [0, 1, 0], "components": {"Recorder": {
        "label": "stack", "number": 7, "speed": 1.5, "flag": true, "offset": [1, 2, 3], "size": [3, 4],
        "tint": [1, 0, 0], "curve": {"keys": [[0, 0], [1, 1, 0, 0]]},
        "peer": "@/Player#Recorder", "copy": "$Box", "names": ["a", "b"]}}},
    {"name": "Player", "tag": "Player", "components": {"Recorder": {"label": "player"}}},
    {"template": "Box", "name": "Preview", "components": {"Recorder": {"label": "preview"}},
     "children": [{"name": "Label", "components": {"Recorder": {"number": 3}}}]}
  ]
})";

// Goes through both stages: LoadText turns the text into an asset, then the scene makes objects
// from it. SetSource must come before Load, which takes no asset of its own.
TEST_F(SceneLoaderTest, AGoodFileSetsFieldsReferencesAndTemplates) {
    auto asset = Load(kGood);
    ASSERT_TRUE(asset) << error;
    Scene scene;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;

    Recorder* stack = scene.Find("Stack")->GetComponent<Recorder>();
    EXPECT_EQ(stack->number, 7);
    EXPECT_FLOAT_EQ(stack->speed, 1.5f);
    EXPECT_TRUE(stack->flag);
    EXPECT_EQ(stack->offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(stack->size, glm::vec2(3, 4));
    // The file gives three numbers for the tint; the missing alpha becomes 1.
    EXPECT_EQ(stack->tint, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(stack->curve.Evaluate(1.0f), 1.0f);
    // A forward reference: Player stands after Stack in the file.
    EXPECT_EQ(stack->peer.Get(), scene.Find("Player")->GetComponent<Recorder>());
    EXPECT_EQ(stack->names, (std::vector<std::string>{"a", "b"}));

    // The per-copy override changes the copy and leaves the template alone.
    SceneObject* preview = scene.Find("Preview");
    ASSERT_NE(preview, nullptr);
    // Preview sets no tag itself, so this one comes from the template.
    EXPECT_EQ(preview->Tag(), "box");
    EXPECT_EQ(preview->GetComponent<Recorder>()->label, "preview");
    SceneObject* label = preview->FindChild("Label");
    // The child is matched by name, so the override lands on the template's Label instead of
    // adding a second one. Its label text, which the override doesn't mention, survives.
    EXPECT_EQ(label->GetComponent<Recorder>()->number, 3);
    EXPECT_EQ(label->GetComponent<Recorder>()->label, "label");
    // "@./Label" is resolved afresh for each copy: Preview's reference finds Preview's own child,
    // and the copy instantiated below finds its own.
    EXPECT_EQ(preview->GetComponent<Recorder>()->other.Get(), label);

    // Instantiated from the template after Preview was made from it, so the label "box" below
    // shows that Preview's override didn't leak back. The quaternion is written w first, so this
    // is no rotation.
    SceneObject* copy = stack->copy.Instantiate(scene, {0, 5, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Recorder>()->label, "box");
    EXPECT_EQ(copy->GetComponent<Recorder>()->other.Get(), copy->FindChild("Label"));
    EXPECT_EQ(copy->Layer(), scene.LayerIndex("box"));
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(0, 5, 0));
}

// A copy's component fields and matched children are laid over the template's field by field;
// children the template lacks are added after its own.
TEST_F(SceneLoaderTest, ACopyMergesComponentsAndChildrenIntoItsTemplate) {
    // The use is written "$T" here and plain "Box" in the good file; both spellings are accepted.
    // The children are listed as B, A, B on purpose, to test matching and order together.
    auto asset = Load(R"({
      "templates": {"T": {"name": "T", "components": {"Recorder": {"label": "t", "number": 1}},
                          "children": [{"name": "A",
                                        "components": {"Recorder": {"label": "a", "number": 2}}}]}},
      "objects": [{"template": "$T", "name": "Copy", "components": {"Recorder": {"number": 5}},
                   "children": [{"name": "B", "components": {"Recorder": {"label": "b"}}},
                                {"name": "A", "components": {"Recorder": {"number": 6}}},
                                {"name": "B", "components": {"Recorder": {"number": 7}}}]}]
    })");
    ASSERT_TRUE(asset) << error;
    Scene scene;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;
    SceneObject* copy = scene.Find("Copy");
    ASSERT_NE(copy, nullptr);
    // Only the number was overridden, so the label is still the template's.
    EXPECT_EQ(copy->GetComponent<Recorder>()->label, "t");
    EXPECT_EQ(copy->GetComponent<Recorder>()->number, 5);
    // Three entries make two children: "A" matches the template's child, the first "B" is added,
    // and the second "B" matches that added one.
    ASSERT_EQ(copy->Children().size(), 2u);
    const Recorder* a = copy->Children()[0]->GetComponent<Recorder>();
    const Recorder* b = copy->Children()[1]->GetComponent<Recorder>();
    // The template's child keeps its place in front, though the file lists a "B" before it.
    EXPECT_EQ(copy->Children()[0]->Name(), "A");
    EXPECT_EQ(a->label, "a");
    EXPECT_EQ(a->number, 6);
    // The second "B" is laid over the first, added one.
    EXPECT_EQ(b->label, "b");
    EXPECT_EQ(b->number, 7);
}

// One refused input. The text is a std::string because some cases are built by the helpers below,
// while the description also becomes part of the test's name and so must differ between cases.
struct BadFile {
    const char* what;
    std::string text;
    const char* expected;  // the line must contain this
};

class SceneLoaderErrors : public SceneLoaderTest, public ::testing::WithParamInterface<BadFile> {};

// Besides the expected fragment, checks the shape of the message: rfind with position 0 succeeds
// only if the line starts with the file name, and no raw line break may appear. The case with a
// line break in its key depends on that last check, since the key has to be escaped again when it
// is printed.
TEST_P(SceneLoaderErrors, OneLineNamingFilePathAndProblem) {
    EXPECT_FALSE(Load(GetParam().text)) << GetParam().what;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_EQ(error.rfind("t.json: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Lists nested in one another: Deep(2) is "[[]]". The object and the "objects" list around it
// count too, so Deep(62) inside both reaches 64 levels and Deep(63) reaches 65.
std::string Deep(int levels) {
    return std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']');
}

// Templates T1 to T`levels`, each of ten children made from the one before, and one object made
// from the last.
std::string Multiplying(int levels) {
    // Sizes grow as 1, 11, 111, 1111, 11111, 111111 for T0 to T5, since each level is one object
    // plus ten copies of the level below. T5 is therefore the first past 20000, and the error
    // names it even when a T6 exists.
    std::string t = R"({"templates": {"T0": {"name": "a"})";
    for (int level = 1; level <= levels; ++level) {
        t += ", \"T" + std::to_string(level) + "\": {\"name\": \"n\", \"children\": [";
        for (int c = 0; c < 10; ++c)
            t += (c ? ", " : "") + std::string("{\"template\": \"T") + std::to_string(level - 1) +
                 "\", \"name\": \"c" + std::to_string(c) + "\"}";
        t += "]}";
    }
    // The first brace closes "templates"; the single object then asks for the topmost level.
    return t + R"(}, "objects": [{"template": "T)" + std::to_string(levels) +
           R"(", "name": "r"}]})";
}

// Siblings without nesting, so the object count is tested apart from the depth limit. With one
// object over the limit, the offending index equals the limit: 20001 objects fail at
// /objects/20000.
std::string Flat(size_t objects) {
    std::string t = R"({"objects": [)";
    for (size_t i = 0; i < objects; ++i) t += i ? R"(, {"name": "o"})" : R"({"name": "o"})";
    return t + "]}";
}

// Text that fails as JSON is reported at the root path "/", while a bad value is reported at its
// own path. Numbers fail at different stages: 1e400 fits no double and stops the parser, 1e39
// parses but fits no float, and 2e6 fits a float yet passes the loader's own bound of 1000000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneLoaderErrors,
    ::testing::Values(
        BadFile{"syntax", R"({"objects": [ {"name": "a",} ]})", ": /: invalid JSON: "},
        BadFile{"not an object", "[1, 2]", ": /: expected an object"},
        BadFile{"unknown type", R"({"objects": [{"name": "a", "components": {"Nope": {}}}]})",
                "/objects/0/components/Nope: unknown component type \"Nope\""},
        BadFile{"unknown field",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"nope": 1}}}]})",
                "/objects/0/components/Recorder/nope: unknown field"},
        BadFile{"mistyped field",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"number": "x"}}}]})",
                "/objects/0/components/Recorder/number: expected an integer"},
        BadFile{"float where int",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"number": 1.5}}}]})",
                "/number: expected an integer"},
        BadFile{"two numbers for three",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"size": [1, 2, 3]}}}]})",
                "/objects/0/components/Recorder/size: expected 2 numbers"},
        BadFile{"number for a flag",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"flag": 1}}}]})",
                "/flag: expected true or false"},
        BadFile{"text for a number",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"speed": "x"}}}]})",
                "/speed: expected a number"},
        BadFile{"number for a text",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"label": 1}}}]})",
                "/label: expected a text"},
        BadFile{"short colour",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"tint": [1, 0]}}}]})",
                "/tint: expected a colour [r, g, b, a]"},
        BadFile{"number in a list of texts",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"names": ["a", 1]}}}]})",
                "/names: expected a list of texts"},
        BadFile{"number for an object",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"other": 5}}}]})",
                "/other: expected an object reference \"@/path\""},
        BadFile{"component reference without a type",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"peer": "@/a"}}}]})",
                "/peer: reference \"@/a\" names no component type (\"#Type\")"},
        BadFile{"template without its mark",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"copy": "Box"}}}]})",
                "/copy: expected a template \"$Name\""},
        BadFile{
            "bad curve key",
            R"({"objects": [{"name": "a", "components": {"Recorder": {"curve": {"keys": [[0]]}}}}]})",
            "/curve: a curve key is"},
        BadFile{
            "dangling reference",
            R"({"objects": [{"name": "a", "components": {"Recorder": {"other": "@/Missing"}}}]})",
            "/objects/0/components/Recorder/other: dangling reference \"@/Missing\""},
        BadFile{
            "wrong component type",
            R"({"objects": [{"name": "a", "components": {"Other": {}, "Recorder": {"peer": "@/a#Other"}}}]})",
            "/peer: reference \"@/a#Other\" is of the wrong type"},
        BadFile{"unknown template",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"copy": "$Nope"}}}]})",
                "/copy: unknown template \"$Nope\""},
        BadFile{"unknown template use", R"({"objects": [{"template": "Nope"}]})",
                "/objects/0/template: unknown template \"Nope\""},
        BadFile{"unknown tag", R"({"objects": [{"name": "a", "tag": "Nope"}]})",
                "/objects/0/tag: unknown tag \"Nope\""},
        BadFile{"unknown layer", R"({"objects": [{"name": "a", "layer": "nope"}]})",
                "/objects/0/layer: unknown layer \"nope\""},
        BadFile{"unknown object key", R"({"objects": [{"name": "a", "colour": 1}]})",
                "/objects/0/colour: unknown key"},
        BadFile{"line break in a key", R"({"objects": [{"name": "a", "col\nour": 1}]})",
                "/objects/0/col\\nour: unknown key"},
        BadFile{"nameless object", R"({"objects": [{"position": [0, 0, 0]}]})",
                "/objects/0: an object needs a \"name\""},
        BadFile{"wrong vector", R"({"objects": [{"name": "a", "position": [0, 0]}]})",
                "/objects/0/position: expected 3 numbers"},
        BadFile{"template cycle",
                R"({"templates": {"A": {"template": "A", "name": "a"}}, "objects": []})",
                "templates nest too deeply"},
        BadFile{"too deep", "{\"objects\": " + Deep(200) + "}", "nesting deeper than 64"},
        BadFile{"repeated key", R"({"objects": [{"name": "a", "tag": "x", "name": "b"}]})",
                ": /: repeated key \"name\""},
        // 64 objects and lists open at once are read; 65 are not.
        BadFile{"deepest read", "{\"objects\": [" + Deep(62) + "]}", "/objects/0: expected"},
        BadFile{"one too deep", "{\"objects\": [" + Deep(63) + "]}", "nesting deeper than 64"},
        BadFile{"huge number",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"speed": 1e400}}}]})",
                ": /: invalid JSON: number overflow"},
        BadFile{
            "int out of range",
            R"({"objects": [{"name": "a", "components": {"Recorder": {"number": 99999999999}}}]})",
            "integer out of range"},
        // A double that no float holds would load as an infinity.
        BadFile{"float overflow",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"speed": -1e39}}}]})",
                "/speed: a number larger than 1000000 in size"},
        BadFile{"vector overflow",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"size": [1, 1e39]}}}]})",
                "/size: a number larger than 1000000 in size"},
        BadFile{
            "colour overflow",
            R"({"objects": [{"name": "a", "components": {"Recorder": {"tint": [1, 0, 2e6]}}}]})",
            "/tint: a number larger than 1000000 in size"},
        BadFile{
            "curve overflow",
            R"({"objects": [{"name": "a", "components": {"Recorder": {"curve": {"keys": [[0, 1e39]]}}}}]})",
            "/curve: a number larger than 1000000 in size"},
        BadFile{
            "list overflow",
            R"({"objects": [{"name": "a", "components": {"Recorder": {"weights": [1, 1e39]}}}]})",
            "/weights: a number larger than 1000000 in size"},
        BadFile{"position overflow", R"({"objects": [{"name": "a", "position": [0, 1e39, 0]}]})",
                "/objects/0/position: a number larger than 1000000 in size"},
        BadFile{"scale overflow", R"({"objects": [{"name": "a", "scale": 1e39}]})",
                "/objects/0/scale: a number larger than 1000000 in size"},
        BadFile{"outside a field's range",
                R"({"objects": [{"name": "a", "components": {"Recorder": {"share": 0.25}}}]})",
                "/share: expected a number from 0.5 to 2"},
        // Templates of templates multiply: each level ten copies of the one below.
        BadFile{"runaway template", Multiplying(6),
                "/templates/T5: template \"T5\" takes the scene past 20000 objects"},
        BadFile{"too many objects", Flat(SceneLoader::kMaxObjects + 1),
                "/objects/20000: the scene has more than 20000 objects"}),
    [](const auto& test) {
        // gtest allows only letters, digits and underscores in a test name, and names in a suite
        // must be unique. "float where int" becomes "float_where_int".
        std::string n = test.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(SceneLoaderTest, HostileInputIsRefusedWithoutCrashing) {
    // Garbage bytes, a truncated good file, and a file over the size cap.
    std::string good = kGood;
    // The cuts run from a lone "{" to a text missing just its last line break and closing brace,
    // so input ends both early and at the last moment.
    for (size_t cut : {size_t(1), good.size() / 3, good.size() / 2, good.size() - 2})
        EXPECT_FALSE(Load(good.substr(0, cut))) << cut;
    std::string garbage;
    // Repeatable noise: 7919 is odd, so each run of 256 steps yields all 256 byte values once, the
    // zero byte first.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) & 0xff);
    EXPECT_FALSE(Load(garbage));
    // Blanks alone would be refused as JSON anyway, so the message has to be checked to show that
    // the size limit was what refused them.
    EXPECT_FALSE(Load(std::string(SceneLoader::kMaxFileBytes + 1, ' ')));
    EXPECT_NE(error.find("too large"), std::string::npos);
    // Goes round the fixture's Load, so the error isn't cleared here; the check passes only if
    // LoadFile replaces the previous message. The prefix is now the real path.
    EXPECT_FALSE(SceneLoader(registry).LoadFile("/nonexistent/scene.json", &error));
    EXPECT_NE(error.find("/nonexistent/scene.json: cannot open"), std::string::npos);
}

TEST_F(SceneLoaderTest, CopiesShareACurveReadOnceAndReadItAgainWhenItsValueChanged) {
    // No objects are listed: the test makes its copies straight from the template.
    auto asset = Load(R"({"templates": {"T": {"name": "T", "components": {"Recorder": {
        "curve": {"keys": [[0, 0], [1, 2]]}}}}}, "objects": []})");
    ASSERT_TRUE(asset) << error;
    Scene scene;
    const TemplateRef t = asset->Template("T");
    SceneObject* first = t.Instantiate(scene, {}, {1, 0, 0, 0});
    SceneObject* second = t.Instantiate(scene, {}, {1, 0, 0, 0});
    ASSERT_TRUE(first && second);
    Curve& a = first->GetComponent<Recorder>()->curve;
    const Curve& b = second->GetComponent<Recorder>()->curve;
    // Compares addresses, not contents: equal keys in two separate lists would fail.
    EXPECT_EQ(&a.Keys(), &b.Keys()) << "read once, shared";
    // Writing through one copy must first give it keys of its own, or the other copy would gain a
    // third key.
    a.AddKey(2.0f, 7.0f);
    EXPECT_EQ(b.KeyCount(), 2u) << "a copy's change stays its own";

    // Edits the stored field value in place, raising the second key's value from 2 to 4. A curve
    // remembered from the earlier copies would now be stale, so the third copy must read the field
    // again, while the second keeps 2.
    asset->templates.at("T").components[0].fields["curve"]["keys"][1][1] = 4;
    SceneObject* third = t.Instantiate(scene, {}, {1, 0, 0, 0});
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->GetComponent<Recorder>()->curve.Evaluate(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(b.Evaluate(1.0f), 2.0f);
}

TEST_F(SceneLoaderTest, ReloadKeepsTheSurvivorAndRecreatesEverythingElse) {
    auto asset = Load(kGood);
    ASSERT_TRUE(asset) << error;
    Scene scene;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error));
    int notices = 0;
    // Added after the first load, so the count covers the reload alone.
    scene.SceneLoaded.Add([&] { ++notices; });
    SceneObject* player = scene.Find("Player");
    scene.KeepOnLoad(*player);
    // Handles rather than raw pointers, because they can be tested after their object is
    // destroyed.
    Ref<SceneObject> keptRef(player);
    Ref<SceneObject> stackRef(scene.Find("Stack"));
    // A change made at run time, which the reload must discard in favour of the file's 7.
    scene.Find("Stack")->GetComponent<Recorder>()->number = 99;

    // The request is followed by a frame before anything is checked, as the frame is where the
    // reload takes place.
    scene.RequestReload();
    scene.Frame(1 / 60.f);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(keptRef) << "the survivor lives on";
    EXPECT_FALSE(stackRef) << "everything else was destroyed";
    // Looked up again by name, since the earlier Stack is gone.
    ASSERT_NE(scene.Find("Stack"), nullptr);
    EXPECT_EQ(scene.Find("Stack")->GetComponent<Recorder>()->number, 7) << "made afresh";
    std::vector<SceneObject*> players;
    scene.FindAllWithTag("Player", players);
    // The kept Player isn't matched with the file's entry of the same name, so both exist after
    // the reload.
    EXPECT_EQ(players.size(), 2u) << "the kept one and the file's new one";
}

}  // namespace
}  // namespace to
