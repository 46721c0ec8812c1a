// A box sliding in towards the stack: it travels from where it was created to the stack's axis
// by its curve in its journey time, labels every fifth box with its future stack number and
// hands itself to the stack when landed on.
#pragma once

#include <glm/glm.hpp>

#include "fx/ComboTracker.h"
#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class Stack;
class Text;

class Box final : public Component {
    TO_COMPONENT(Box)
  public:
    // Both markers are set when the box is created; scene values are overwritten.
    glm::vec3 endMarker{0.0f};    // on the stack's axis at the box's own height
    glm::vec3 startMarker{0.0f};  // where the box was created
    bool inMove = true;
    float journeyTime = 1.0f;      // seconds
    float journeyProgress = 0.0f;  // seconds moved by movedAt
    double movedAt = 0.0;          // the scene instant the box's place and progress stand at
    Ref<to::Stack> stack;
    // Fraction of the journey time elapsed to fraction of the way travelled; read clamped.
    Curve movement;
    Ref<SceneObject> canvas;  // holds the two stack-number labels
    Ref<Text> stackTextLeft;
    Ref<Text> stackTextRight;

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnFrame() override;

    // speed: journey time in seconds; stack: the number the box will have in the stack.
    void MoveBox(float speed, int stack);
    // The box set off at `instant`, before the moment it was made: it is put where it has got to
    // since, so that a launch keeps its instant whatever the frame rate.
    void LaunchedAt(double instant);
    // Landed on: stops where it stood at the scene's Now() and joins the stack.
    void Stack();
    // The character was hit: stays for good where it stood at the scene's Now().
    void Stop();

    // Seconds of the journey done, and where the box stands, at the scene instant `t`.
    float ProgressAt(double t) const;
    glm::vec3 PositionAt(double t) const;

    ComboTracker::Success GetSuccess() const { return success; }
    void SetSuccess(ComboTracker::Success s) { success = s; }

  private:
    void StopAt(double instant);

    ComboTracker::Success success = ComboTracker::Success::FAIL;
};

}  // namespace to
