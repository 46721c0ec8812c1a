/*
 * Builds a caption text and a value text from one table and rewrites both when the OPTIONS page
 * comes into view. Because both walk the table in the same order, a line in one text matches the
 * same line in the other.
 */
#include "menu/StatisticsBoard.h"

#include <cstdint>
#include <iterator>

#include "data/GameData.h"
#include "menu/MenuPageSwitch.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/ui/Text.h"

namespace to {

namespace {

struct Figure {
    const char* caption;
    // A getter called on whatever statistics object Values receives, so a new row needs only a
    // caption and a const getter without arguments that returns int32_t.
    int32_t (GameStatistics::*value)() const;
};

constexpr Figure kFigures[] = {
    {"BEST SCORE", &GameStatistics::HighScore},
    {"HIGHEST STACK", &GameStatistics::HighestStack},
    {"BEST COMBO", &GameStatistics::BestCombo},
    {"JUMPS", &GameStatistics::Jumps},
    {"PERFECT JUMPS", &GameStatistics::PerfectJumps},
    {"COINS COLLECTED", &GameStatistics::LifetimeCredits},
    {"ROUNDS PLAYED", &GameStatistics::TimesPlayed},
    {"VIDEOS WATCHED", &GameStatistics::TimesWatchedAd},
    {"DAYS IN A ROW", &GameStatistics::ConsequentDays},
};

}  // namespace

void StatisticsBoard::Fields(FieldVisitor& f) {
    f("page", page);
    f("captions", captions);
    f("values", values);
}

void StatisticsBoard::OnFrame() {
    const bool now = page && page->Page() == MenuPageSwitch::Pages::OPTIONS;
    // Acts only on the frame where the page turns to OPTIONS; figures that change while it stays
    // open appear on the next visit.
    if (now && !shown) Refresh();
    shown = now;
}

void StatisticsBoard::Refresh() {
    if (captions) captions->SetText(Captions());
    if (values) values->SetText(Values(GameData::Statistics()));
}

std::string StatisticsBoard::Captions() {
    std::string text;
    for (const Figure& f : kFigures) {
        // The break goes before every line but the first, so the text doesn't end in an empty
        // line.
        if (!text.empty()) text += '\n';
        text += f.caption;
    }
    return text;
}

std::string StatisticsBoard::Values(const GameStatistics& stats) {
    std::string text;
    for (const Figure& f : kFigures) {
        if (!text.empty()) text += '\n';
        text += std::to_string((stats.*f.value)());
    }
    return text;
}

}  // namespace to
