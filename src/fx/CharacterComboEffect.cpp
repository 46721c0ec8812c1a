/*
 * Binds two particle references to scene field names and resolves them again at each Play before
 * starting them.
 */
#include "fx/CharacterComboEffect.h"

#include "platform/render/ParticleEffect.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

void CharacterComboEffect::Fields(FieldVisitor& f) {
    f("p1", p1);
    f("p2", p2);
}

void CharacterComboEffect::Play() {
    if (ParticleEffect* p = p1.Get()) p->Play();
    if (ParticleEffect* p = p2.Get()) p->Play();
}

}  // namespace to
