// The game's own command-line options, parsed beside the app's: the app hands over every
// option it does not know, and lists the game's lines in --help.
#pragma once

#include <string>
#include <string_view>

namespace to {

struct AppOptions;

// One option as the parser met it: its name, its value (inline after '=' or the next
// argument) and its one-line errors, worded as the app's own.
class OptionArgument {
  public:
    // `argIndex` is the parser's place in `args`: taking the next argument as the value moves it.
    OptionArgument(std::string_view optionName, bool valueInline, std::string_view valueGiven,
                   int& argIndex, int argCount, const char* const* args, std::string& errorLine)
        : name(optionName),
          hasInline(valueInline),
          inlineValue(valueGiven),
          index(argIndex),
          argc(argCount),
          argv(args),
          error(errorLine) {}

    std::string_view Name() const { return name; }
    bool HasInlineValue() const { return hasInline; }
    std::string_view InlineValue() const { return inlineValue; }
    // The inline value, else the next argument (taken); false with "NAME: missing value".
    bool Value(std::string_view& out);
    // False with "NAME: takes no value" when a value was given inline.
    bool NoValue();
    // Sets "NAME: WHAT, got "VALUE"" and returns false.
    bool Bad(std::string_view value, const char* what);

  private:
    std::string_view name;
    bool hasInline;
    std::string_view inlineValue;
    int& index;
    int argc;
    const char* const* argv;
    std::string& error;
};

class GameOptions {
  public:
    enum class Parsed { NotMine, Taken, Refused };

    virtual ~GameOptions() = default;
    // The --help lines of the game's options in the app's layout, each ended by a newline.
    virtual std::string Usage() const = 0;
    // Refused leaves one line in the argument's error.
    virtual Parsed Parse(OptionArgument& argument) = 0;
    // Once every argument is read: false with one line in `error` when options conflict.
    virtual bool Check(const AppOptions&, std::string&) const { return true; }
};

}  // namespace to
