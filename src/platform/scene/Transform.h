// Placement of a scene object: local position, rotation and scale under an optional parent.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace to {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& ownerIn) : owner(&ownerIn) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *owner; }

    const glm::vec3& LocalPosition() const { return localPosition; }
    const glm::quat& LocalRotation() const { return localRotation; }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);

    // World-space values, derived from the parent chain; cached until something above moves.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    const glm::mat4& LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Transform* Parent() const { return parent; }
    const std::vector<Transform*>& Children() const { return children; }
    // Reparents; with keepWorld the world placement stays as it was, else the local values do.
    // A null parent makes the object a root. Refuses (returns false) to create a cycle.
    bool SetParent(Transform* newParent, bool keepWorld = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Find(std::string_view path) const;  // "child/grandchild"

    // Bumped on every change of this transform or one above it; renderers and colliders compare
    // it with the value they last saw instead of recomputing every frame.
    unsigned Version() const;

    // Cuts every link to parent and children; the scene calls it when the object dies.
    void Unlink();
    // Unlinks and puts back the values of a new transform, for an object the scene reuses.
    void Reset();
    // Room for this many children before the next one allocates.
    void ReserveChildren(size_t count) { children.reserve(count); }
    size_t ChildRoom() const { return children.capacity(); }

  private:
    void MarkDirty();

    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    mutable glm::mat4 world{1.0f};
    mutable bool dirty = true;
    mutable unsigned version = 1;
};

}  // namespace to
