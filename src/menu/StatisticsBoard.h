// The player's lifetime figures on the OPTIONS page, read afresh each time the page is shown.
#pragma once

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
    Ref<MenuPageSwitch> page;
    Ref<Text> captions;  // one figure a line
    Ref<Text> values;

    void Fields(FieldVisitor& f) override;
    void OnStart() override { Refresh(); }
    void OnFrame() override;

    void Refresh();
    // The captions and the values, a line each, in the same order.
    static std::string Captions();
    static std::string Values(const GameStatistics& stats);

  private:
    bool shown = false;
};

}  // namespace to
