// The game's entry point: the app runs the frame loop, the game plugs into it.
#include "platform/app/App.h"
#include "round/TallOrderGame.h"

int main(int argc, char** argv) {
    to::TallOrderGame game;
    to::App app(game);
    return app.Run(argc, argv);
}
