/*
 * Passes one landing on to the combo label and the points label independently, so a missing link
 * silences only its own label.
 */
#include "fx/ScoreEffects.h"

#include "fx/ScoreAddTracker.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

void ScoreEffects::Fields(FieldVisitor& f) {
    f("comboTracker", comboTracker);
    f("scoreAddTracker", scoreAddTracker);
}

void ScoreEffects::Show(ComboTracker::Success s, int points) {
    if (ComboTracker* c = comboTracker.Get()) c->Show(s);
    if (ScoreAddTracker* a = scoreAddTracker.Get()) a->Show(points);
}

}  // namespace to
