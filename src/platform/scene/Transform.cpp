/*
 * Places nodes in a tree: each keeps a local position, rotation and scale, and world values are
 * derived through the parent chain. A setter that changes something ends in MarkDirty, which flags
 * the node and its descendants, and LocalToWorld rebuilds a flagged matrix on the next read, after
 * its parent's. Rotation and LossyScale are not cached and walk up the chain on each call. Parent
 * and child links are plain pointers that SetParent and Unlink keep in step on both sides.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace to {

// Setting what is already there changes nothing, so it marks nothing: a parent held in place
// every frame would otherwise walk its whole tree each time.
void Transform::SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition) return;
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    const glm::quat unit = glm::normalize(q);
    if (unit == localRotation) return;
    localRotation = unit;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    if (s == localScale) return;
    localScale = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // Children are marked too, so a cached world matrix is never stale.
    dirty = true;
    // The walk does not stop at a child that is already dirty, because its version must still rise
    // for whoever compares it.
    ++version;
    for (Transform* c : children) c->MarkDirty();
}

unsigned Transform::Version() const {
    return version;
}

void Transform::Unlink() {
    if (parent) std::erase(parent->children, this);
    parent = nullptr;
    for (Transform* c : children) c->parent = nullptr;
    children.clear();
}

void Transform::Reset() {
    Unlink();
    localPosition = glm::vec3(0.0f);
    localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    localScale = glm::vec3(1.0f);
    world = glm::mat4(1.0f);
    dirty = true;
    version = 1;
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty) {
        // Scale applies first, then rotation, then translation. A clean node returns its matrix
        // without asking its parent, so it depends on MarkDirty having reached it.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) *
                          glm::mat4_cast(localRotation) * glm::scale(glm::mat4(1.0f), localScale);
        world = parent ? parent->LocalToWorld() * local : local;
        dirty = false;
    }
    return world;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const {
    return parent ? glm::normalize(parent->Rotation() * localRotation) : localRotation;
}

glm::vec3 Transform::LossyScale() const {
    // Multiplies axis by axis and leaves rotation out: a parent of (2, 1, 1) over a local (3, 1,
    // 1) gives (6, 1, 1).
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(p, 1.0f));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

bool Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return true;
    // IsChildOf counts a node as its own child, so this refuses a node as its own parent too. It
    // runs before any link changes, since a cycle would keep the walks along the tree from ending.
    if (newParent && newParent->IsChildOf(*this)) return false;
    // Read before relinking, because these getters follow the current parent.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (keepWorld) {
        localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation =
            parent ? glm::normalize(glm::inverse(parent->Rotation()) * worldRot) : worldRot;
        // World scale 6 under a parent scale of 2 becomes local 3; an axis where the parent is 0
        // cannot be divided and becomes 0.
        glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.0f);
        localScale = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0.0f,
                               ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                               ps.z != 0 ? worldScale.z / ps.z : 0.0f);
    }
    // Needed even when the local values stay as they were, since the world matrix now hangs on
    // another parent.
    MarkDirty();
    owner->OnParentChanged();
    return true;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // "a/b" takes "a" now and leaves "b"; the last part leaves an empty path, which ends the
        // loop. Empty parts are skipped, so "a//b" reads like "a/b" and an empty path gives this
        // node.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent;
            if (!at) return nullptr;
            continue;
        }
        const Transform* next = nullptr;
        // The first live child of that name wins, and the search does not come back to try a later
        // namesake if the rest of the path fails.
        for (const Transform* c : at->children)
            if (!c->owner->IsDestroyed() && c->owner->Name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace to
