/*
 * Places copy i at (3i, 0, -3i) without turning it, so the row runs from (0, 0, 0) to (15, 0,
 * -15).
 */
#include "menu/CharacterPreviewList.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void CharacterPreviewList::Fields(FieldVisitor& f) {
    f("charPreview", charPreview);
}

void CharacterPreviewList::CreatePreviews() {
    for (int i = 0; i < kCopies; ++i) {
        const float d = kSpacing * static_cast<float>(i);
        charPreview.Instantiate(GetScene(), glm::vec3(d, 0.0f, -d), glm::quat(1, 0, 0, 0));
    }
}

}  // namespace to
