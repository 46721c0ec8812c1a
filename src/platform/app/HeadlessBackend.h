// The backend of tests, soak runs and benchmarks: no window, no GPU, a fixed frame delta. Its
// screen is the box a window of the given size would show the game in.
#pragma once

#include "platform/app/Backend.h"
#include "platform/core/ViewportBox.h"

namespace to {

class HeadlessBackend final : public Backend {
  public:
    HeadlessBackend(float dtIn, glm::ivec2 window)
        : dt(dtIn), size(ViewportBox::Column(window).Size()) {}

    bool PollEvents(Input&) override { return true; }
    bool Paused() const override { return false; }
    float FrameDelta() override { return dt; }
    glm::ivec2 DrawableSize() const override { return size; }
    void Render(Scene&, void (*)(OverlayPainter&, void*), void*) override {}
    bool Screenshot(const std::string&, std::string* error) override {
        if (error) *error = "a headless run draws nothing to take a screenshot of";
        return false;
    }

  private:
    float dt;
    glm::ivec2 size;
};

}  // namespace to
