// Registers the physics components (BoxCollider, RigidBody) for scene files.
#pragma once

namespace to {
class ComponentRegistry;
void RegisterPhysicsComponents(ComponentRegistry& registry);
}  // namespace to
