// The game's entry point: the app runs the frame loop, the game plugs into it.
#include "game/TallOrderGame.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    to::TallOrderGame game;
    to::App app(game);
    return app.Run(argc, argv);
}
