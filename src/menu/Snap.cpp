/*
 * Watches the scroll view's content each frame: it stops the coasting beyond either end, eases a
 * released and slow list onto the nearest cell, and selects the preview there. The velocity is
 * zeroed before the position is eased, so that leftover speed does not work against the snap.
 */
#include "menu/Snap.h"

#include <algorithm>
#include <cmath>

#include "menu/CharacterPreview.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace to {

void Snap::Fields(FieldVisitor& f) {
    f("scrollRect", scrollRect);
    f("grid", grid);
}

void Snap::OnStart() {
    if (scrollRect) content = scrollRect->content;
}

void Snap::OnFrame() {
    if (!scrollRect || !grid || !content) return;
    const int n = static_cast<int>(grid->Object().GetTransform().Children().size());
    const float w = grid->CellWidth();
    const float h = w * 0.5f;
    // The left bound sits n units right of the last cell's snap point, so the list never rests
    // exactly there.
    const float left = h - static_cast<float>(n) * (w - 1.0f);
    const float right = -h;
    glm::vec2 at = content->AnchoredPosition();
    if (at.x < left || at.x > right) scrollRect->SetVelocity(glm::vec2(0.0f));
    if (!drag && glm::length(scrollRect->Velocity()) < kSnapSpeed) {
        scrollRect->SetVelocity(glm::vec2(0.0f));
        // Rounds halves to the even neighbour, as the default rounding mode does.
        const float k = std::nearbyint((h + at.x) / w);
        // With w 100 and five cells, h is 50 and the bounds are -445 and -50. From x -260, k is -2
        // and the goal -250, so this frame moves x to -258 and the index becomes 2.
        const float goal = std::clamp(w * k - h, left, right);
        at.x += (goal - at.x) * kEase;
        content->SetAnchoredPosition(at);
    }
    const int index = std::clamp(-static_cast<int>(std::nearbyint((h + at.x) / w)), 0, n - 1);
    SelectAt(index);
}

void Snap::SelectAt(int index) {
    const auto& cells = content->GetTransform().Children();
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    CharacterPreview* preview =
        cells[static_cast<size_t>(index)]->Object().GetComponentInChildren<CharacterPreview>(true);
    // This runs every frame, also during a drag, so the preview already selected is skipped and
    // Select is called only on a change.
    if (!preview || preview == snapSelect.Get()) return;
    if (snapSelect) snapSelect->UnSelect();
    snapSelect = Ref<CharacterPreview>(preview);
    preview->Select();
}

}  // namespace to
