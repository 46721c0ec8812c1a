// The 63-skin catalog against its table: kinds, prices, textures and order.
#include "data/SkinCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "RegistryFixture.h"

namespace to {
namespace {

using SkinCatalogTest = RegistryFixture;

TEST_F(SkinCatalogTest, Holds39CreditAnd24AchievementSkinsNamedByIndex) {
    const auto& skins = GameData::SkinData();
    ASSERT_EQ(skins.size(), 63u);
    int credit = 0;
    std::set<std::string> achievements;
    std::set<std::string> textures;
    for (size_t i = 0; i < skins.size(); ++i) {
        // The catalog holds pointers, and the object behind each is of one of two classes, which
        // the casts below tell apart.
        const Skin& skin = *skins[i];
        EXPECT_EQ(skin.Name(), std::to_string(i));
        textures.insert(skin.Texture());
        if (dynamic_cast<const Skin::Buy*>(&skin)) {
            ++credit;
            EXPECT_GE(skin.Price(), 0) << i;
            EXPECT_EQ(skin.Achievement(), "") << i;
            EXPECT_FALSE(skin.IsAchievement()) << i;
        } else {
            // A skin that is neither of the two kinds ends the test here, since the checks below
            // would say nothing useful about it.
            ASSERT_NE(dynamic_cast<const Skin::Ach*>(&skin), nullptr) << i;
            // A price of -1 marks a skin that is earned and not bought; credit skins have a price
            // of zero or more.
            EXPECT_EQ(skin.Price(), -1) << i;
            EXPECT_TRUE(skin.IsAchievement()) << i;
            achievements.insert(skin.Achievement());
        }
    }
    EXPECT_EQ(credit, 39);
    // Sets drop duplicates, so a repeated achievement or texture would make the size fall short of
    // the number of skins.
    EXPECT_EQ(achievements.size(), 24u);  // each achievement earns exactly one skin
    EXPECT_EQ(textures.size(), 63u);
}

struct RowCase {
    size_t index;
    const char* texture;
    int32_t price;
    const char* achievement;
};

// The rows come straight from the constant table, so no registry has to be built and the plain
// parameter fixture is enough.
class SkinCatalogRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SkinCatalogRowTest, MatchesTheTable) {
    const RowCase& c = GetParam();
    // at() throws for an index outside the table, so a shortened table fails the case and is not
    // read past its end.
    const SkinDef& row = kSkins.at(c.index);
    EXPECT_EQ(row.name, std::to_string(c.index));
    EXPECT_EQ(row.texture, c.texture);
    EXPECT_EQ(row.path, std::string("Textures/") + c.texture);
    EXPECT_EQ(row.price, c.price);
    EXPECT_EQ(row.achievement, c.achievement);
}

// A sample that includes the first and last rows and places where the kind changes, such as 23 to
// 24 and 38 to 39, where a shifted row would show.
INSTANTIATE_TEST_SUITE_P(
    Rows, SkinCatalogRowTest,
    ::testing::Values(RowCase{0, "c_ninja", 0, ""}, RowCase{1, "c_robber", 25, ""},
                      RowCase{3, "c_pig", 50, ""}, RowCase{11, "c_catinbox", 150, ""},
                      RowCase{23, "c_99", 350, ""}, RowCase{24, "c_skull", -1, "games10"},
                      RowCase{27, "c_clock", -1, "perfectjumps5000"},
                      RowCase{38, "c_mars", -1, "stack150"}, RowCase{39, "c_car", 500, ""},
                      RowCase{44, "c_witch", 100, ""}, RowCase{47, "c_safe", -1, "collect20000"},
                      RowCase{50, "c_blackcat", 100, ""}, RowCase{53, "c_samurai", -1, "combo50"},
                      RowCase{56, "c_volleyball", 200, ""},
                      RowCase{59, "c_handegg", -1, "consequent10"},
                      RowCase{62, "c_nightbat", 200, ""}));

}  // namespace
}  // namespace to
