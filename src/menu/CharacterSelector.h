// The rules of choosing a skin: an owned skin is worn at once; a locked one that can be had now
// (enough credits, or its achievement reached) is unlocked on the spot, announced to the menu as
// a purchase and worn after a short delay; any other is refused. Achievement skins also open the
// window that names their achievement.
#pragma once

#include <cstdint>
#include <list>

#include "audio/EffectPlayer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace to {

class CharacterLook;
class Text;

class CharacterSelector final : public Component {
    TO_COMPONENT(CharacterSelector)
  public:
    enum class Selection { Failure = 0, Success = 1, Purchase = 2 };

    // Seconds between a purchase and the skin going on the player again.
    static constexpr float kChangeDelay = 0.4f;

    // Seconds the missing coins stay on screen after a refused tap.
    static constexpr float kRefusalSeconds = 1.5f;

    Ref<CharacterLook> player;  // the character shown in the menu
    Ref<SceneObject> reqWindow;
    // Says how many coins a refused credit skin is short of.
    Ref<Text> refusal;

    void Fields(FieldVisitor& f) override;
    void OnStart() override;

    Selection CharacterSelected(int32_t i);
    void ShowRequirements(int32_t i);

  private:
    void Refuse(int32_t price);
    Routine HideRefusalLater();
    void HideRequirements();
    void ChangePlayerSkin(int32_t i);
    Routine ChangeSkinDelayed(int32_t skin);

    // Quick purchases each run their own delayed change; a list keeps the running ones in place.
    std::list<Routine> delayed;
    Routine refusalShown;
    EffectPlayer sounds;  // the refusal's
};

}  // namespace to
