// A short line that shows for a moment when asked and then goes: the answer to a tap whose
// real effect happens elsewhere, or nowhere (a store link on a computer without a store).
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class Text;

class BriefNote final : public Component {
    TO_COMPONENT(BriefNote)
  public:
    float seconds = 1.6f;  // how long the note stays

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    // Shows the note afresh, for the full time again when it is already showing.
    void Show();
    bool Showing() const { return left > 0.0f; }

  private:
    void SetShown(bool on);

    Ref<Text> label;
    float left = 0.0f;
};

}  // namespace to
