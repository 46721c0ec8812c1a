/*
 * Sets the image's colour each frame from two independent parts: a cosine of the accumulated time
 * gives the grey, and the followed object's distance from originPosition gives the alpha. When the
 * menu controller reports that the main menu has been left, the object deactivates itself.
 */
#include "menu/PageIndicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/GameTags.h"
#include "platform/core/Color.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "round/MenuController.h"

namespace to {

void PageIndicator::Fields(FieldVisitor& f) {
    f("originPosition", originPosition);
    f("positionFollower", positionFollower);
}

void PageIndicator::OnCreate() {
    if (SceneObject* controller = GetScene().FindWithTag(GameTags::MenuController))
        menu = Ref<MenuController>(controller->GetComponent<MenuController>());
}

void PageIndicator::OnStart() {
    pageIndicator = Ref<Image>(Object().GetComponent<Image>());
}

void PageIndicator::OnFrame() {
    indicatorTime += GetScene().Clock().DeltaTime();
    // Starts at 0.75 and swings up to white and back every 2 s.
    const float grey =
        0.75f + (0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * indicatorTime)) * 0.25f;
    float alpha = 1.0f;
    if (positionFollower) {
        const float away = positionFollower->GetTransform().LocalPosition().x - originPosition;
        // Distance counts the same to either side: 250 units from rest gives an alpha of 0.5, and
        // 500 or more gives 0.
        alpha = 1.0f - std::clamp(std::abs(away) / positionAlphaFadeValue, 0.0f, 1.0f);
    }
    if (pageIndicator) pageIndicator->SetColor(Color{grey, grey, grey, alpha});
    if (menu && !menu->IsInMainMenu()) Object().SetActive(false);
}

}  // namespace to
