#include "platform/render/FrameTarget.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace to {

FrameTarget::~FrameTarget() {
    for (GLsync f : presented)
        if (f) glDeleteSync(f);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

void FrameTarget::KeepFrames(bool keep) {
    keepFrames = keep;
    if (keep || !framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    framebuffer = colorBuffer = depthBuffer = 0;
}

void FrameTarget::EnsureFramebuffer(glm::ivec2 size) {
    if (framebuffer && size == frameSize) return;
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("renderer: the offscreen framebuffer of %dx%d is incomplete", size.x, size.y);
}

void FrameTarget::Begin(glm::ivec2 drawable) {
    WaitForPresented();
    // Each frame is drawn once, straight into the window; a kept frame costs a whole extra
    // screen of fill (drawn offscreen, then copied), so only a screenshot asks for one.
    if (keepFrames) EnsureFramebuffer(drawable);
    frameSize = drawable;
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, drawable.x, drawable.y);
}

void FrameTarget::End() {
    // Depth is not wanted past the frame: said so, a tile-based GPU never writes it out.
    if (keepFrames) {
        const GLenum attachments[] = {GL_DEPTH_STENCIL_ATTACHMENT};
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, attachments);
    } else {
        const GLenum attachments[] = {GL_DEPTH, GL_STENCIL};
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
    }
    haveFrame = true;
}

void FrameTarget::Present() {
    if (!haveFrame) return;
    if (keepFrames) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, frameSize.x, frameSize.y, 0, 0, frameSize.x, frameSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    GLsync& newest = presented[size_t(presentCount++ % kFramesInFlight)];
    if (!newest) newest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void FrameTarget::WaitForPresented() {
    // Where no display paces the swaps, frames would queue up in the driver without bound,
    // each holding its memory (and a software renderer falls ever further behind the frames
    // counted): a frame is begun only once the one before the last has been drawn, which
    // leaves one frame in flight while the next is built.
    GLsync& oldest = presented[size_t(presentCount % kFramesInFlight)];
    if (!oldest) return;
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kPresentWaitNs);
    glDeleteSync(oldest);
    oldest = nullptr;
}

bool FrameTarget::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const {
    if (!haveFrame) return false;
    size = frameSize;
    const size_t row = size_t(size.x) * 4;
    rgba.resize(row * size_t(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows start at the bottom; images start at the top.
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = rgba.data() + size_t(y) * row;
        uint8_t* b = rgba.data() + size_t(size.y - 1 - y) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace to
