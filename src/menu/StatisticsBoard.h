// The player's lifetime figures on the OPTIONS page, read afresh each time the page is shown.
#pragma once

#include <array>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class GameStatistics;
class MenuPageSwitch;
class Text;

class StatisticsBoard final : public Component {
    TO_COMPONENT(StatisticsBoard)
  public:
    static constexpr size_t kFigures = 9;

    Ref<MenuPageSwitch> page;
    // Row i is the i-th child of this object, with a "Caption" and a "Value" label: rows of their
    // own, so that the scene spaces them apart rather than setting lines on one another.
    Ref<SceneObject> rows;

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

    void Refresh();
    static const char* Caption(size_t figure);
    static std::string Value(const GameStatistics& stats, size_t figure);

  private:
    struct Row {
        Ref<Text> caption;
        Ref<Text> value;
    };
    std::array<Row, kFigures> labels;
    bool shown = false;
};

}  // namespace to
