// Tints the interface image on its object with the palette's first colour, sliding from the
// previous round's palette after every scene load like the background does.
#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace to {

class Image;

class UIColorChanger final : public Component {
    TO_COMPONENT(UIColorChanger)
  public:
    int timesPlayed = 0;        // rounds played, read before the first frame
    int timesPlayedOld = 0;     // the count the slide starts from
    float hueShiftTime = 0.0f;  // slide progress, 0 to 1

    void OnStart() override;
    void OnFrame() override;

  private:
    Ref<Image> image;
};

}  // namespace to
