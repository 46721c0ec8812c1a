// Scene files from outside: any bytes either load or give one error line naming the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/SceneComponents.h"
#include "platform/scene/SceneLoader.h"

namespace {

// The game's components live outside the scene module; this one takes every kind of field the
// reader knows, so that mutated fields reach each of its paths.
class Probe final : public to::Component {
    TO_COMPONENT(Probe)
  public:
    enum class Mode { Off, Slow, Fast };
    static constexpr const char* kModes[] = {"Off", "Slow", "Fast"};

    void Fields(to::FieldVisitor& f) override {
        f("flag", flag);
        f("count", count);
        f("speed", speed);
        f("label", label);
        f("size", size);
        f("offset", offset);
        f("edges", edges);
        f("turn", turn);
        f("tint", tint);
        f("curve", curve);
        f("target", target);
        f("peer", peer);
        f("copy", copy);
        f.Enum("mode", mode, kModes);
        f("names", names);
        f("steps", steps);
        f("palette", palette);
        f("targets", targets);
        f("peers", peers);
        f("copies", copies);
    }

  private:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 edges{0};
    glm::quat turn{1, 0, 0, 0};
    to::Color tint;
    to::Curve curve;
    to::Ref<to::SceneObject> target;
    to::Ref<Probe> peer;
    to::TemplateRef copy;
    Mode mode = Mode::Off;
    std::vector<std::string> names;
    std::vector<float> steps;
    std::vector<to::Color> palette;
    std::vector<to::Ref<to::SceneObject>> targets;
    std::vector<to::Ref<Probe>> peers;
    std::vector<to::TemplateRef> copies;
};

const to::ComponentRegistry& Registry() {
    static const to::ComponentRegistry registry = [] {
        to::ComponentRegistry r;
        to::RegisterSceneComponents(r);
        r.Register<Probe>();
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fileName = "fuzz.json";
    std::string error;
    to::SceneLoader loader(Registry());
    auto asset =
        loader.LoadText(std::string(reinterpret_cast<const char*>(data), size), fileName, &error);
    // A refusal must say which file it is about, on one line.
    if (!asset && (error.rfind(fileName + ": ", 0) != 0 || error.find('\n') != std::string::npos))
        std::abort();
    return 0;
}
