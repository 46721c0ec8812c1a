// An engine system that joins the scene's frame at fixed points (physics, pointer events, audio).
#pragma once

namespace to {

class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // How a failure inside it is named in the log.
    virtual const char* SystemName() const = 0;
    // After the components' OnPhysicsStep, once per fixed step of `step` seconds.
    virtual void PhysicsStep(float /*step*/) {}
    // After the physics steps and before OnFrame: pointer notifications, interface events.
    virtual void AfterPhysics() {}
    // Last in the frame: after routines, deferred destruction and a requested reload.
    virtual void AfterFrame() {}
};

}  // namespace to
