// Drives the background gradient, the ambient light and the bars around the game from the
// palette. After every scene load it slides from the previous round's palette to the current one,
// then holds it.
#pragma once

#include <string>

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class Image;

class ColorModifier final : public Component {
    TO_COMPONENT(ColorModifier)
  public:
    std::string material;  // kept for the scene; not read
    // The image on the same object; its own material instance gets "_Color1" and "_Color2".
    Ref<Image> currentMaterial;
    Curve debugCurve;           // kept for the scene; not read
    float debugHue = 0.0f;      // kept for the scene; not read
    int timesPlayed = 0;        // rounds played, read before the first frame
    int timesPlayedOld = 0;     // the count the slide starts from
    float hueShiftTime = 0.0f;  // slide progress, 0 to 1

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace to
