// The game's entry point: the app runs the frame loop, the game plugs into it.
#include "game/TallOrderGame.h"
#include "platform/app/App.h"
#include "platform/app/StandardStreams.h"

int main(int argc, char** argv) {
    // Before anything is opened, so that nothing opened takes a closed stream's place.
    to::StandardStreams::Guard();
    to::TallOrderGame game;
    to::App app(game);
    return app.Run(argc, argv);
}
