// Pictures of the game that repeat exactly from build to build, to compare a change of the
// renderer with: the game scene stepped at a fixed delta with a seeded player, drawn into an
// offscreen window of the given size and written as PNGs.
//   game_shots DIR [WxH]   writes DIR/menu.png (one second into the menu) and DIR/round.png
//                          (ten seconds into a round played by the built-in player)
// Frames are drawn as the game's window draws them, redrawing only what changed.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

int main(int argc, char** argv) {
    using namespace to;
    if (argc < 2) {
        std::fprintf(stderr, "usage: game_shots DIR [WxH]\n");
        return 2;
    }
    const std::string dir = argv[1];
    glm::ivec2 size{540, 960};
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &size.x, &size.y) != 2) return 2;
    setenv("TALLORDER_ASSETS", TALLORDER_BUILD_ASSETS, 0);
    GlWindowOptions options;
    options.size = size;
    options.resizable = false;
    options.vsync = false;
    std::string error;
    std::unique_ptr<GlWindow> window = GlWindow::Create(options, &error);
    if (!window) {
        std::fprintf(stderr, "game_shots: %s\n", error.c_str());
        return 1;
    }
    auto renderer = std::make_unique<Renderer>(TALLORDER_BUILD_ASSETS);
    if (!renderer->Init(&error)) {
        std::fprintf(stderr, "game_shots: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        TestWorld world(7);
        world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
        world.input.SetScreenSize(size);
        if (!world.Load(&error)) {
            std::fprintf(stderr, "game_shots: %s\n", error.c_str());
            return 1;
        }
        // Drawn as the game's window draws: only what changed, where the window keeps the rest,
        // so that these pictures show what redrawing a part leaves on the screen.
        const bool keeps = window->KeepsPicture();
        const ViewportBox view = ViewportBox::Whole(size);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                world.Step();
                const glm::ivec4 changed = renderer->Changed(world.GetScene(), view);
                if (DrawList::Empty(changed)) continue;
                renderer->Render(world.GetScene(), view, nullptr, nullptr,
                                 keeps ? &changed : nullptr);
                window->Swap();
            }
        };
        auto shot = [&](const char* name) {
            if (!renderer->WriteScreenshot(dir + "/" + name, &error)) {
                std::fprintf(stderr, "game_shots: %s\n", error.c_str());
                status = 1;
            }
        };
        frames(60);
        shot("menu.png");
        AutoPlayer player(1.0f, 7);
        world.beforeFrame = [&](Scene& scene, Input& input) { player.BeforeFrame(scene, input); };
        frames(600);
        shot("round.png");
    }
    renderer.reset();
    window.reset();
    return status;
}
