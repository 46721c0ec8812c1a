// The menu's word on the round just closed: its score, the coins it won and whether it set a
// new best. It comes from the session data, the one thing of the round that outlives the reload
// that closes it, and stays until the next round starts.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/ui/Text.h"

namespace to {

class RoundResultBoard final : public Component {
    TO_COMPONENT(RoundResultBoard)
  public:
    Ref<Text> score;
    Ref<Text> coins;
    Ref<SceneObject> newBest;
    // Shown only while there is no result to show (the menu's first-run line).
    Ref<SceneObject> instead;

    void Fields(FieldVisitor& f) override {
        f("score", score);
        f("coins", coins);
        f("newBest", newBest);
        f("instead", instead);
    }

    void OnCreate() override;
};

}  // namespace to
