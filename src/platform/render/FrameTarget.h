// Where the renderer's frames go: straight into the window's framebuffer, or, when a frame must
// be read back after the swap (a screenshot at exit), into an offscreen one that is copied to the
// window. It also keeps the frames in flight bounded where no display paces the swaps.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace to {

class FrameTarget {
  public:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    void KeepFrames(bool keep);
    // Waits, if it must, for an earlier frame to be drawn, then binds the framebuffer a frame of
    // `drawable` pixels is drawn into and its whole viewport.
    void Begin(glm::ivec2 drawable);
    // The framebuffer frames are drawn into, to return to after drawing elsewhere.
    GLuint Framebuffer() const { return keepFrames ? framebuffer : 0; }
    // The frame is drawn: depth is no longer wanted, and a kept frame goes to the window.
    void End();
    void Present();
    bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const;
    glm::ivec2 Size() const { return frameSize; }

  private:
    void EnsureFramebuffer(glm::ivec2 size);
    void WaitForPresented();

    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    glm::ivec2 frameSize{0, 0};
    bool haveFrame = false;
    bool keepFrames = false;
    // The ends of the last presented frames, until a later frame has waited for them.
    static constexpr int kFramesInFlight = 2;
    std::array<GLsync, kFramesInFlight> presented{};
    int64_t presentCount = 0;
    static constexpr GLuint64 kPresentWaitNs = 100'000'000;
};

}  // namespace to
