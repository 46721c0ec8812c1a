// Keeps the controls of a window that has just come up from acting on a tap that was meant for
// what was there before: a press that began before the window appeared, or within its first
// moments, is ignored to its release. Sits on the window's object; governs every button below.
#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"

namespace to {

class Button;

class PressGrace final : public Component {
    TO_COMPONENT(PressGrace)
  public:
    // Seconds of game time after the window appears in which presses are ignored.
    float seconds = 0.4f;

    void Fields(FieldVisitor& f) override { f("seconds", seconds); }

    void OnEnable() override;
    void OnFrame() override;

    // Presses on the window's controls act now.
    bool Open() const { return open; }

  private:
    void SetOpen(bool on);

    double shownAt = 0.0;  // the scene instant the window appeared
    // A press that began too early is still held: its release must not click.
    bool earlyPress = false;
    bool open = true;
    std::vector<Ref<Button>> buttons;
};

}  // namespace to
