/*
 * Plays a shopping visit as a state machine, one step per menu frame, that swipes, drags and taps
 * with the pointer. Shop first lets a running gesture advance, then counts down the settling wait,
 * and looks at the current step only when both are finished. Steps queue a gesture through Start
 * or Swipe, and Advance feeds it to the input frame by frame on the following calls. The chosen
 * skin and the drag count carry over between steps until NewScene clears them.
 */
#include "autoplay/SkinShopper.h"

#include <algorithm>

#include "data/GameData.h"
#include "fx/CharacterLook.h"
#include "menu/CharacterSelectController.h"
#include "menu/MenuPageSwitch.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace to {

namespace {

// Gives this generator a different sequence from one seeded with the plain seed.
constexpr uint64_t kSalt = 0x51a7e5b0d2c4f681ull;

}  // namespace

SkinShopper::SkinShopper(uint64_t seed) : random(seed ^ kSalt) {}

// The generator is not reseeded here, so successive visits go on drawing from one sequence.
void SkinShopper::NewScene() {
    step = Step::Decide;
    gesture = {};
    wait = 0;
    skin = -1;
    scrolls = 0;
}

bool SkinShopper::Shop(Scene& scene, Input& input) {
    if (Advance(input)) return true;
    // The release of a gesture sets this to 45, so the next step runs on the 46th call after it
    // and sees where the page or list ended up.
    if (wait > 0) {
        --wait;
        return true;
    }
    const MenuPageSwitch* pages = scene.FindComponent<MenuPageSwitch>();
    switch (step) {
        case Step::Decide: {
            // Both draws are made every time, so a visit never shifts the next one's choices.
            const float go = random.Value();
            skin = ChooseSkin();
            // No candidate, an unlucky draw or a menu without pages ends the visit before the
            // pointer is touched; Done then holds until NewScene.
            if (skin < 0 || go >= kShopChance || !pages) {
                step = Step::Done;
                return false;
            }
            Swipe(input, 1.0f);
            step = Step::ToList;
            return true;
        }
        // The swipe may not have turned the page, so the page is checked first; on the wrong one
        // the visit goes to Back and drags nothing.
        case Step::ToList:
            step = pages && pages->Page() == MenuPageSwitch::Pages::CHARACTER ? Step::Scroll
                                                                              : Step::Back;
            return true;
        case Step::Scroll: {
            glm::vec2 at;
            bool inside = false;
            // The drag limit bounds the visit when the list cannot bring the preview into view.
            if (!Locate(scene, input, at, inside) || scrolls >= kMaxScrolls) {
                step = Step::Back;
                return true;
            }
            if (inside) {
                step = Step::Tap;
                return true;
            }
            // Drag the list by the preview's distance from the middle of the screen, at most
            // most of a screen at a time, holding still at the end so the list does not coast.
            const glm::vec2 screen = glm::vec2(input.ScreenSize());
            // On a screen 2000 high with the preview at 1800, the distance of 800 is cut to 700
            // and the finger goes from 1200 to 500. Starting a tenth of the height towards the
            // preview keeps the path between a quarter and three quarters of the screen.
            const float d = std::clamp(at.y - 0.5f * screen.y, -0.35f * screen.y, 0.35f * screen.y);
            const glm::vec2 from{0.5f * screen.x,
                                 0.5f * screen.y + 0.1f * (d > 0.0f ? 1.0f : -1.0f) * screen.y};
            Start(from, from - glm::vec2(0.0f, d), 10, 8);
            ++scrolls;
            return true;
        }
        case Step::Tap: {
            glm::vec2 at;
            bool inside = false;
            // The preview is located again because the point found while scrolling was not kept.
            // With no steps and no hold, the press and the release fall in successive frames. If
            // the preview has left the window, nothing is tapped.
            if (Locate(scene, input, at, inside) && inside) Start(at, at, 0, 0);
            step = Step::Back;
            return true;
        }
        case Step::Back:
            // The step stays at Back after the swipe, so the page is checked again after the wait
            // and swiped again until the main page shows.
            if (pages && pages->Page() != MenuPageSwitch::Pages::MAIN) {
                Swipe(input, -1.0f);
                return true;
            }
            step = Step::Done;
            return false;
        case Step::Done:
            return false;
    }
    return false;
}

// Only arms the gesture: frame 0 makes the next Advance press the pointer.
void SkinShopper::Start(glm::vec2 from, glm::vec2 to, int steps, int hold) {
    gesture = {from, to, steps, hold, 0};
}

// Frame 0 presses, frames 1 to steps move, the hold frames leave the pointer alone, and the frame
// after them releases. With 10 steps and a hold of 8 the release comes at frame 19. Zero steps
// never reach the division, since the frame is then at least 1.
bool SkinShopper::Advance(Input& input) {
    if (gesture.frame < 0) return false;
    const int f = gesture.frame++;
    if (f == 0) {
        // Nothing else may be holding the pointer when a gesture begins.
        if (input.PrimaryHeld()) {
            // Stays at the start, so the press is tried again next frame.
            gesture.frame = 0;
            return true;
        }
        input.PressPrimary(gesture.from);
    } else if (f <= gesture.steps) {
        const float t = static_cast<float>(f) / static_cast<float>(gesture.steps);
        input.MovePointer(glm::mix(gesture.from, gesture.to, t));
    } else if (f > gesture.steps + gesture.hold) {
        input.ReleasePrimary(gesture.to);
        gesture.frame = -1;
        wait = kSettleFrames;
    }
    return true;
}

int SkinShopper::ChooseSkin() {
    Skins& skins = GameData::Skins();
    int candidates[64];
    int n = 0;
    for (int i = 0; i < static_cast<int>(GameData::SkinData().size()) && n < 64; ++i) {
        const Skin& s = skins.Data(i);
        if (!s.IsAchievement() && !skins.Unlocked(i) && s.IsAvailable()) candidates[n++] = i;
    }
    // The bound is at least 1, so a draw is made even without candidates and the count of draws
    // does not depend on what is for sale.
    const int pick = random.Range(0, std::max(1, n));
    return n > 0 ? candidates[pick] : -1;
}

bool SkinShopper::Locate(Scene& scene, const Input& input, glm::vec2& at, bool& inside) {
    const CharacterSelectController* list = scene.FindComponent<CharacterSelectController>();
    const Camera* camera = Camera::Main(scene);
    if (!list || !camera) return false;
    looks.clear();
    list->Object().GetComponentsInChildren(looks, false);
    for (const CharacterLook* look : looks) {
        if (look->skin != skin) continue;
        // A finger aims at the middle of what it can tap: the preview's collider.
        const BoxCollider* collider = look->Object().GetComponent<BoxCollider>();
        if (!collider) return false;
        at = glm::vec2(camera->WorldToScreenPoint(collider->WorldBox().centre, input.ScreenSize()));
        // Well inside every window above the preview, so a sway cannot take it out.
        inside = RectMask::Admits(look->Object(), at + glm::vec2(0.0f, 120.0f)) &&
                 RectMask::Admits(look->Object(), at - glm::vec2(0.0f, 120.0f));
        return true;
    }
    return false;
}

// On a screen 1000 wide, direction 1 moves the finger from 200 to 800 and direction -1 from 800 to
// 200.
void SkinShopper::Swipe(const Input& input, float direction) {
    const glm::vec2 screen = glm::vec2(input.ScreenSize());
    const glm::vec2 middle = 0.5f * screen;
    const glm::vec2 half{0.3f * screen.x * direction, 0.0f};
    Start(middle - half, middle + half, 8, 0);
}

}  // namespace to
