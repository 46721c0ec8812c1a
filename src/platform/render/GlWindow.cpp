#include "platform/render/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#ifndef __EMSCRIPTEN__
#include <epoxy/egl.h>
#endif

namespace to {

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& options, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    auto w = std::make_unique<GlWindow>(Made{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    // SDL video and the GL library stay up until the process ends (this load and the video start
    // are never undone): unloading them with the last window unloads the Mesa driver, whose
    // teardown leaks a few blocks that the leak checker would report on every run.
    if (SDL_GL_LoadLibrary(nullptr) != 0) return fail("cannot load the GL library");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!w->window) return fail("cannot open the window");
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) return fail("cannot create an OpenGL ES 3.0 context");
    if (epoxy_gl_version() < 30) {
        if (error) *error = "the OpenGL ES context is older than 3.0";
        return nullptr;
    }
    // Adaptive vsync first; plain vsync where the driver lacks it. A driver with neither just
    // runs unpaced, which the frame clock's capped delta copes with.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return w;
}

GlWindow::~GlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
}

glm::ivec2 GlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

glm::ivec2 GlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

bool GlWindow::KeepsPicture() const {
#ifdef __EMSCRIPTEN__
    // A page's canvas is cleared once the browser has shown it.
    return false;
#else
    // Only EGL says; a context of another kind is taken to lose its picture.
    if (!epoxy_has_egl()) return false;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // A pbuffer (what a window without a display is drawn into) has one buffer that a swap
    // leaves as it is; only a pbuffer answers this question.
    EGLint largest = -1, buffer = 0, swap = 0;
    if (eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) && largest != -1)
        return true;
    if (eglQuerySurface(display, surface, EGL_RENDER_BUFFER, &buffer) &&
        buffer == EGL_SINGLE_BUFFER)
        return true;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &swap) &&
           swap == EGL_BUFFER_PRESERVED;
#endif
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace to
