// This frame's input: presses, the primary pointer and the back key, in renderer pixels.
// A source (the window's event pump, a script in tests, a built-in player) fills it before the
// frame; components read it during the frame. Presses and releases carry their instant on the
// scene's clock, so that what they do can happen when they happened, not at the next frame.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/core/ReferenceScreen.h"

namespace to {

class Input {
  public:
    // The stand-in for a scene that has no source (Scene::Service): nothing is ever pressed and
    // the pointer is away; says so once in the log.
    static std::unique_ptr<Input> MakeNull();

    // --- read by the game ---
    // Some key, button or touch went down in this frame.
    bool AnyPressBegan() const { return anyPressBegan; }
    // The primary pointer button (left mouse, first finger): went down, is held, went up.
    bool PrimaryDown() const { return primaryDown; }
    bool PrimaryHeld() const { return primaryHeld; }
    bool PrimaryUp() const { return primaryUp; }
    // Position of the primary pointer in pixels, origin at the top left.
    glm::vec2 PointerPosition() const { return pointer; }
    bool PointerPresent() const { return pointerPresent; }
    // The back key (Escape, the platform's back button, a controller's B) was released.
    bool BackReleased() const { return backReleased; }
    // Screen size in pixels, the space of PointerPosition.
    glm::ivec2 ScreenSize() const { return screen; }
    // The app has the user's attention: shown, in the foreground and focused. FocusLost says
    // it went away during this frame's events, even when it came back within them.
    bool Focused() const { return focused; }
    bool FocusLost() const { return focusLost; }
    // Instants, in scaled seconds of the scene's clock, of the first press that began in this
    // frame and of the primary release in it. A source that cannot tell gives none, and then
    // they are the start of the frame's span.
    double PressInstant() const { return pressInstant; }
    double ReleaseInstant() const { return releaseInstant; }
    // The scene time this frame covers, [start, end]: sources that know when an event happened
    // place it in there.
    double SpanStart() const { return spanStart; }
    double SpanEnd() const { return spanEnd; }

    // --- written by input sources ---
    // Starts a frame: edge flags clear, held state and position stay.
    void BeginFrame();
    // Sets the scene time the coming frame covers; instants given below are kept within it.
    void SetSpan(double start, double end);
    void PressPrimary(glm::vec2 position);
    void PressPrimary(glm::vec2 position, double instant);
    void MovePointer(glm::vec2 position);
    void ReleasePrimary(glm::vec2 position);
    void ReleasePrimary(glm::vec2 position, double instant);
    // A press that is not the pointer (a key, a controller button) counts as a tap.
    void PressOther() { PressOther(spanStart); }
    void PressOther(double instant);
    void ReleaseBack() { backReleased = true; }
    void SetScreenSize(glm::ivec2 size) { screen = size; }
    void ClearPointer() { pointerPresent = false; }
    void SetFocused(bool on) {
        if (focused && !on) focusLost = true;
        focused = on;
    }

  private:
    bool anyPressBegan = false;
    bool primaryDown = false;
    bool primaryHeld = false;
    bool primaryUp = false;
    bool backReleased = false;
    bool pointerPresent = false;
    bool focused = true;
    bool focusLost = false;
    glm::vec2 pointer{0.0f};
    glm::ivec2 screen{ReferenceScreen::kDefault};
    double spanStart = 0.0;
    double spanEnd = 0.0;
    double pressInstant = 0.0;
    double releaseInstant = 0.0;

    double InSpan(double instant) const;
    void PressBegan(double instant);
};

}  // namespace to
