// Holds two particle effects and starts both on demand.
#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace to {

class ParticleEffect;

class CharacterComboEffect final : public Component {
    TO_COMPONENT(CharacterComboEffect)
  public:
    Ref<ParticleEffect> p1;
    Ref<ParticleEffect> p2;

    void Fields(FieldVisitor& f) override;

    // Starts p1, then p2; an unset one is skipped.
    void Play();
};

}  // namespace to
