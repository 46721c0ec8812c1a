/*
 * Fills a fixed table of statistics into label rows that the scene provides. OnStart pairs each
 * table entry with a child of `rows` by position and keeps its two labels; Refresh then writes
 * captions and values through them. OnFrame calls Refresh again each time the menu arrives at the
 * OPTIONS page.
 */
#include "menu/StatisticsBoard.h"

#include <cstdint>

#include "data/GameData.h"
#include "menu/MenuPageSwitch.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/ui/Text.h"

namespace to {

namespace {

struct Figure {
    const char* caption;
    int32_t (GameStatistics::*value)() const;
};

// The order here is the order of the rows on screen. A new entry also needs kFigures raised and
// one more row in the scene.
constexpr Figure kFigureRows[] = {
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
static_assert(std::size(kFigureRows) == StatisticsBoard::kFigures);

}  // namespace

void StatisticsBoard::Fields(FieldVisitor& f) {
    f("page", page);
    f("rows", rows);
}

void StatisticsBoard::OnStart() {
    size_t found = 0;
    if (SceneObject* parent = rows.Get()) {
        for (SceneObject* row : parent->Children()) {
            // Children beyond the ninth are ignored, as `labels` has no slot for them.
            if (found == kFigures) break;
            SceneObject* caption = row->FindChild("Caption");
            SceneObject* value = row->FindChild("Value");
            labels[found].caption = caption ? caption->GetComponent<Text>() : nullptr;
            labels[found].value = value ? value->GetComponent<Text>() : nullptr;
            // A row without one of its labels still uses up its slot, so later figures keep their
            // places.
            ++found;
        }
    }
    // A scene fault: the figures without a row are simply not shown.
    if (found < kFigures)
        LogError("StatisticsBoard on '%s' has %zu rows for %zu figures", Object().Name().c_str(),
                 found, kFigures);
    Refresh();
}

void StatisticsBoard::OnFrame() {
    const bool now = page && page->Page() == MenuPageSwitch::Pages::OPTIONS;
    // Only the change to shown refreshes: figures that change while the page stays open appear on
    // the next visit.
    if (now && !shown) Refresh();
    shown = now;
}

void StatisticsBoard::Refresh() {
    const GameStatistics& stats = GameData::Statistics();
    for (size_t i = 0; i < kFigures; ++i) {
        if (Text* caption = labels[i].caption.Get()) caption->SetText(Caption(i));
        if (Text* value = labels[i].value.Get()) value->SetText(Value(stats, i));
    }
}

const char* StatisticsBoard::Caption(size_t figure) {
    return figure < kFigures ? kFigureRows[figure].caption : "";
}

std::string StatisticsBoard::Value(const GameStatistics& stats, size_t figure) {
    return figure < kFigures ? std::to_string((stats.*kFigureRows[figure].value)()) : "";
}

}  // namespace to
