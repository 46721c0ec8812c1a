// Turns one hue value into the game's palette of seven related colours. The palette turns a step
// round the colour wheel with every round played, so it is computed, never stored.
#pragma once

#include "platform/core/Color.h"

namespace to {

class Scene;

class ColorHelper {
  public:
    ColorHelper() = delete;

    // Seven RGBA colours, in this order; which surface uses which is up to the drivers.
    struct ColorScheme {
        Color color1;  // background bottom, interface tint
        Color color2;  // background top, boxes on the floor, end of a perfect blink
        Color color3;  // the third hue; nothing reads it yet
        Color color4;  // ambient light
        Color color5;  // stack-height labels, half transparent
        Color color6;  // end of an ordinary landing blink
        Color color7;  // moving boxes, start of every blink
    };

    // Hue value 0.65 (a blue) for no rounds played, 0.05 (18 degrees) more per round, so the
    // palette repeats every 20 rounds.
    static constexpr float kBaseHue = 0.65f;
    static constexpr float kHuePerRound = 0.05f;

    // The scheme for a hue value in turns; any value is wrapped, so v and v + 1 agree.
    static ColorScheme GetColorScheme(float value);
    // The hue value after `time` rounds played; fractional while a palette slides.
    static float TimeToHue(float time) { return kBaseHue + kHuePerRound * time; }

    // Progress per second of the slide from the previous round's palette to this one's, which
    // every palette driver runs after a scene load: it takes 1/1.75, about 0.571 s.
    static constexpr float kHueShiftRate = 1.75f;

    // The rounds-played count a palette driver shows `hueShiftTime` (0 to 1) into its slide
    // from the old count to the new one.
    static float SlideRounds(float hueShiftTime, int timesPlayed, int timesPlayedOld) {
        return hueShiftTime * static_cast<float>(timesPlayed) +
               (1.0f - hueShiftTime) * static_cast<float>(timesPlayedOld);
    }

    // The debugging value of the scene's ColorHelperThingScript, 0 without one. Read from the
    // script itself rather than copied into a process-wide value every frame.
    static float DebugValue(const Scene& scene);
};

}  // namespace to
