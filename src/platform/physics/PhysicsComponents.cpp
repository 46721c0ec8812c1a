/*
 * Passes each physics component type to the given registry; a new one needs a line here too.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace to {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>();
    registry.Register<RigidBody>();
}

}  // namespace to
