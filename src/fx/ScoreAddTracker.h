// The floating points label: "+" and the points of the last landing, rising and fading for one
// second after each landing, then hidden; hidden at once when the character is knocked.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class RectTransform;
class Text;

class ScoreAddTracker final : public Component {
    TO_COMPONENT(ScoreAddTracker)
  public:
    Curve zoom;              // rise in canvas units over t
    Curve opacity;           // label alpha over t
    Ref<SceneObject> hero;   // the character, whose knock hides the label
    float t = 1.0f;          // seconds since the last Show; 1 or more hides the label
    int points = 0;          // shown as "+points"
    glm::vec2 origin{0.0f};  // anchored position at the first frame, the bottom of the rise

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    // Restarts the rise with these points.
    void Show(int p) {
        t = 0.0f;
        points = p;
    }

  private:
    Ref<Text> label;
    Ref<RectTransform> rect;
};

}  // namespace to
