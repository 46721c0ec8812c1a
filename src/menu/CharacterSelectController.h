// The skin list on the CHARACTER page: scrolls it under a vertical drag of the menu (it follows
// the finger, then coasts and slows after release), keeps the highlight on the preview of the
// chosen skin, and refreshes every preview and price panel.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class CharacterLook;
class CharacterSelector;
class MenuDrag;
class MenuPageSwitch;
class RectTransform;

class CharacterSelectController final : public Component {
    TO_COMPONENT(CharacterSelectController)
  public:
    enum class DragState { DRAG = 0, SLIDE = 1, NONE = 2 };

    // List units per screen height of vertical drag, and the list's range of local y.
    static constexpr float kDragScale = 1920.0f;
    static constexpr float kLowest = -960.0f;
    static constexpr float kHighest = 7950.0f;
    // Share of the coasting speed kept each frame.
    static constexpr float kCoastKeep = 0.95f;

    Ref<MenuDrag> drag;
    Ref<RectTransform> characterListRect;
    Ref<MenuPageSwitch> page;
    Ref<CharacterSelector> selector;
    Ref<SceneObject> selected;  // the highlighted preview
    glm::vec3 origo{0.0f};      // where the list rested when the drag began; the coasting position
    DragState dragged = DragState::NONE;
    float dragSpeed = 0.0f;       // list units moved in the last drag frame, then coasting
    float dragSpeedDelta = 0.0f;  // the frame delta of the last drag frame
    float lastPosition = 0.0f;
    bool dragMotion = false;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override { UpdateSkins(); }
    void OnStart() override;
    void OnFrame() override;

    // A tap on preview `c` (its picker's object).
    void OnSelect(SceneObject& c);
    // Re-dresses every preview and rebuilds every price panel.
    void UpdateSkins();

  private:
    glm::vec3 setNewPostion(glm::vec3 pos);
    void Scroll();
    void HighlightCurrent();

    std::vector<CharacterLook*> looks;  // reused: the highlight search runs every frame
};

}  // namespace to
