// The window that opens over the skin list when an achievement skin is tapped: it names the
// achievement that earns the skin, closes on the next press anywhere, and can take the skin once
// the achievement is reached.
#pragma once

#include <cstdint>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class Text;

class RequirementWindow final : public Component {
    TO_COMPONENT(RequirementWindow)
  public:
    Ref<Text> progress;
    int32_t skin = -1;  // the skin shown last; -1 before any

    void Fields(FieldVisitor& f) override;
    // The window's control reaches Unlock by the message "Unlock"; it must act on the press,
    // since the same press closes the window.
    void OnCreate() override;
    void OnFrame() override;

    void SetContent(int32_t i);
    void Unlock();

  private:
    void ShowAchievement();
    void ShowError();
};

}  // namespace to
