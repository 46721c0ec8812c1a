// Text from outside shown on one error line.
#include "platform/core/PrintableText.h"

#include <gtest/gtest.h>

namespace to {
namespace {

TEST(PrintableText, EscapesControlCharactersAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"two\nlines", "two\\nlines"},
        {"tab\there", "tab\\there"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2J\r\x7f", "\\x1b[2J\\x0d\\x7f"},
        {"caf\xc3\xa9 \\n", "caf\xc3\xa9 \\n"},  // UTF-8 and a backslash stay as they are
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PrintableText(text), shown) << text;
}

}  // namespace
}  // namespace to
