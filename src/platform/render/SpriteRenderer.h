// A flat coloured, optionally textured rectangle: lying in its transform's x-y plane, or turned
// to face the camera. Size is in the object's local units.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class SpriteRenderer final : public Component {
    TO_COMPONENT(SpriteRenderer)
  public:
    glm::vec2 size{1.0f, 1.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string texture;  // resource path; empty draws the plain colour
    // Faces the camera whatever the object's rotation (position and scale still apply).
    bool faceCamera = false;

    void Fields(FieldVisitor& f) override {
        f("size", size);
        f("color", color);
        f("texture", texture);
        f("faceCamera", faceCamera);
    }

    bool ResetForReuse() override {
        *this = NewComponent<SpriteRenderer>();
        return true;
    }

    void SetSize(glm::vec2 s) { size = s; }
    void SetColor(const Color& c) { color = c; }
};

}  // namespace to
