// The reference the game's start-up and frame costs are compared with: an SDL2 window with an
// OpenGL ES 3 context of the same format as the game's, cleared and swapped each frame. Frames
// are held to 60 a second where no display paces them, as the game holds its own (the first is
// shown as soon as it is drawn, as the game's is).
//   empty_window [--windowed WxH] [--frames N]
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    int width = 540, height = 960;
    long frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--windowed") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else {
            std::fprintf(stderr, "empty_window: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool paced =
        SDL_GL_GetSwapInterval() != 0 && !(driver && !std::strcmp(driver, "offscreen"));

    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    Clock::time_point last = Clock::now();
    GLsync inFlight[2] = {};
    bool running = true;
    for (long frame = 0; running && (frames == 0 || frame < frames); ++frame) {
        if (!paced && frame > 0) {
            const auto now = Clock::now();
            if (now - last < kFrame) std::this_thread::sleep_for(kFrame - (now - last));
            last = Clock::now();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        // Where no display takes the frame (the offscreen driver swaps a buffer nobody reads),
        // nothing would make the driver draw the clear at all; a fence a frame, waited on one
        // frame later as the game does, makes each frame drawn as a display would have it.
        if (!paced) {
            if (inFlight[frame % 2]) {
                glClientWaitSync(inFlight[frame % 2], GL_SYNC_FLUSH_COMMANDS_BIT, 100'000'000);
                glDeleteSync(inFlight[frame % 2]);
            }
            inFlight[frame % 2] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
