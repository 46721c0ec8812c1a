// Command lines: the input is the arguments after the program name, each ended by a NUL byte.
// Any of them is either accepted or refused with one error line, the game's options included.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"
#include "platform/app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"tallorder"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(std::move(word));
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);

    to::AppOptions options;
    to::AutoplayOptions game;
    std::string error;
    if (to::ParseArguments(static_cast<int>(words.size()), argv.data(), options, error, &game)) {
        if (options.frames < 0 || game.rounds < 0 || !(options.dt > 0.0f) ||
            !(game.skill >= 0.0f && game.skill <= 1.0f) || (game.rounds && !game.autoplay))
            std::abort();
    } else if (error.empty() || error.find('\n') != std::string::npos) {
        std::abort();
    }
    return 0;
}
