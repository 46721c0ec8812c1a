// The game's entry point: the app runs the frame loop, the game plugs into it.
#include "game/TallOrderGame.h"
#include "platform/app/App.h"
#include "platform/app/StandardStreams.h"

int main(int argc, char** argv) {
    // Before anything is opened, so that nothing opened takes a closed stream's place.
    to::StandardStreams::Guard();
#ifdef __EMSCRIPTEN__
    // In a page main is left as soon as the frame loop is handed to the browser, and leaving it
    // runs the destructors of its objects: the game and the app must outlive that call.
    static to::TallOrderGame game;
    static to::App app(game);
#else
    to::TallOrderGame game;
    to::App app(game);
#endif
    return app.Run(argc, argv);
}
