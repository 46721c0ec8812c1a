// Text from a file or an argument, made fit for one error line.
#pragma once

#include <string>
#include <string_view>

namespace to {

// Control characters become escapes (\n, \t, \xNN), so that bytes taken from outside cannot
// break a line or drive the terminal; everything else, UTF-8 included, is kept.
std::string PrintableText(std::string_view text);

}  // namespace to
