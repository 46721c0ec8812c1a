// Small components that record what the scene does to them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

namespace to::test {

// Every hook appends "<name>.<hook>" to a shared journal.
class Recorder final : public Component {
    TO_COMPONENT(Recorder)
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";
    int number = 0;
    float speed = 0.0f;
    bool flag = false;
    glm::vec3 offset{0.0f};
    glm::vec2 size{0.0f};
    Color tint;
    Curve curve;
    Ref<SceneObject> other;
    Ref<Recorder> peer;
    TemplateRef copy;
    std::vector<std::string> names;
    std::vector<float> weights;
    float share = 1.0f;  // a number the component can use only from 0.5 to 2

    void Fields(FieldVisitor& f) override {
        f("label", label);
        f("number", number);
        f("speed", speed);
        f("flag", flag);
        f("offset", offset);
        f("size", size);
        f("tint", tint);
        f("curve", curve);
        f("other", other);
        f("peer", peer);
        f("copy", copy);
        f("names", names);
        f("weights", weights);
        f.Range("share", share, 0.5f, 2.0f);
    }
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Another type, so that typed references can be refused.
class Other final : public Component {
    TO_COMPONENT(Other)
};

// The caller passes the registry in, so these types go only where a test asks for them.
inline void RegisterTestComponents(ComponentRegistry& registry) {
    registry.Register<Recorder>();
    registry.Register<Other>();
}

}  // namespace to::test
