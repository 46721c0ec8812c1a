// The per-user data folder comes only from absolute variables, and is SDL's folder when it does.
#include "platform/store/UserDataFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace to {
namespace {

struct FolderCase {
    const char* what;
    // A name missing from the map reads as unset, while one mapped to "" reads as set but empty.
    std::map<std::string, std::string> env;
    const char* folder;  // "" when there is none
};

TEST(UserDataFolderTest, OnlyAbsoluteVariablesNameTheFolder) {
    const FolderCase cases[] = {
        {"home", {{"HOME", "/home/p"}}, "/home/p/.local/share/Org/App/"},
        {"home with a slash", {{"HOME", "/home/p/"}}, "/home/p/.local/share/Org/App/"},
        {"data home first", {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data"}}, "/data/Org/App/"},
        {"relative data home",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel"}},
         "/home/p/.local/share/Org/App/"},
        {"empty data home",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}},
         "/home/p/.local/share/Org/App/"},
        {"root home", {{"HOME", "/"}}, "/.local/share/Org/App/"},
        {"relative home", {{"HOME", "rel"}}, ""},
        {"relative home and data home", {{"HOME", "rel"}, {"XDG_DATA_HOME", "./x"}}, ""},
        {"empty home", {{"HOME", ""}}, ""},
        {"nothing", {}, ""},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Answers lookups from this row alone, so the real environment can't affect the result.
        // The returned pointer points into the row's own map, which outlives the call to Find.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string error;
        EXPECT_EQ(UserDataFolder::Find("Org", "App", env, &error), c.folder);
        // An error is expected exactly when no folder is. A relative XDG_DATA_HOME with a usable
        // HOME must therefore fall back to /home/p/.local/share without reporting anything.
        EXPECT_EQ(error.empty(), *c.folder != '\0') << error;
        // count runs first because at throws on a missing key, as in the "nothing" row.
        if (c.env.count("HOME") && c.env.at("HOME") == "rel") {
            EXPECT_NE(error.find("rel"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace to
