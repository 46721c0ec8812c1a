// The window that opens over the skin list when an achievement skin is tapped: it names the
// achievement that earns the skin, says when the skin is already had, closes on the release of
// the next press anywhere, and can take the skin once the achievement is reached. It takes that
// press and its release as its own: nothing under it hears of them.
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
    // "TO UNLOCK" while the skin is still to be had, "UNLOCKED!" once it is.
    Ref<Text> title;
    int32_t skin = -1;  // the skin shown last; -1 before any

    void Fields(FieldVisitor& f) override;
    // The window's control reaches Unlock by the message "Unlock", on its click: the window is
    // still up when the release is dealt out, so the release stays the window's.
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void SetContent(int32_t i);
    void Unlock();

  private:
    void ShowAchievement();
    void ShowError();

    // The frame the window came up in: the press that opened it is not one to close it.
    uint64_t shownInFrame = 0;
    bool pressedSinceShown = false;
};

}  // namespace to
