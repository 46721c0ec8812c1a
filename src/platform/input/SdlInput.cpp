/*
 * Translates SDL events, one per Handle call, into calls on Input. BeginPoll must run before a
 * frame's events and the input's span must be set by then, because InstantOf maps the time between
 * two polls onto that span. SetWindowSize and SetViewport supply what turns mouse and finger
 * positions into box pixels. The open controllers and the finger acting as the pointer are kept
 * from frame to frame.
 */
#include "platform/input/SdlInput.h"

// Included by its folder name so that this module needs no SDL include path of its own.
#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/input/Input.h"

namespace to {

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
}

void SdlInput::Rumble(int milliseconds) {
    // A negative count would turn into a huge unsigned duration in the cast below.
    if (milliseconds <= 0) return;
    for (SDL_GameController* c : controllers)
        SDL_GameControllerRumble(c, 0x6000, 0xC000, static_cast<Uint32>(milliseconds));
}

void SdlInput::SetWindowSize(glm::ivec2 window, glm::ivec2 pixels) {
    // An empty size would divide by zero or scale positions to nothing, so the last usable sizes
    // stay in force.
    if (window.x <= 0 || window.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
    // A 400 by 800 window with 800 by 1600 pixels gives a scale of 2.
    scale = glm::vec2(pixels) / glm::vec2(window);
    drawable = glm::vec2(pixels);
}

glm::vec2 SdlInput::FromWindow(int x, int y) const {
    // Scaled first, since the box's origin is in drawable pixels: at a scale of 2 and an origin of
    // (50, 0), the mouse at (100, 50) lands on (150, 100).
    return viewport.ToBox(glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale);
}

glm::vec2 SdlInput::FromFinger(float x, float y) const {
    return viewport.ToBox(glm::vec2(x, y) * drawable);
}

void SdlInput::BeginPoll(uint32_t nowMs) {
    // The first poll has no earlier one, so both ends are now and its events fall at the span's
    // end.
    lastPollMs = pollMs ? pollMs : nowMs;
    pollMs = nowMs;
}

double SdlInput::InstantOf(uint32_t timestampMs, const Input& input) const {
    // Wrapping arithmetic: SDL's millisecond clock rolls over after 49 days.
    const uint32_t window = pollMs - lastPollMs;
    const uint32_t since = timestampMs - lastPollMs;
    // A timestamp from before the last poll wraps to a huge value and, like one after this poll,
    // gives the span's end. Between polls at 1000 and 1020, a timestamp of 1005 is a quarter of
    // the way: in a span of 3.00 to 3.02 it becomes 3.005.
    if (window == 0 || since > window) return input.SpanEnd();
    const double fraction = static_cast<double>(since) / static_cast<double>(window);
    return input.SpanStart() + fraction * (input.SpanEnd() - input.SpanStart());
}

void SdlInput::Handle(const SDL_Event& e, Input& input) {
    const double at = InstantOf(e.common.timestamp, input);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; their mouse copies would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT)
                input.PressPrimary(FromWindow(e.button.x, e.button.y), at);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT)
                input.ReleasePrimary(FromWindow(e.button.x, e.button.y), at);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.MovePointer(FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: {
            const glm::vec2 p = FromFinger(e.tfinger.x, e.tfinger.y);
            // The first finger down is the pointer until it lifts. Fingers still resting then do
            // not take over; the next one to touch does.
            if (!fingerDown) {
                fingerDown = true;
                primaryFinger = e.tfinger.fingerId;
                input.PressPrimary(p, at);
            } else {
                // Further fingers still count as a tap, but do not take over the pointer.
                input.PressOther(at);
            }
            break;
        }
        case SDL_FINGERMOTION:
            if (fingerDown && e.tfinger.fingerId == primaryFinger)
                input.MovePointer(FromFinger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown && e.tfinger.fingerId == primaryFinger) {
                fingerDown = false;
                input.ReleasePrimary(FromFinger(e.tfinger.x, e.tfinger.y), at);
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats of a held key would otherwise count as a new tap each time.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_UP:
                    input.PressOther(at);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                input.ReleaseBack();
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, the number SDL opens a controller by.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers.begin(); it != controllers.end(); ++it) {
                SDL_Joystick* j = SDL_GameControllerGetJoystick(*it);
                // In a removal `which` is the joystick's instance id, not a device index, so it is
                // compared through the open controller's joystick.
                if (j && SDL_JoystickInstanceID(j) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    controllers.erase(it);
                    // The erase has invalidated the iterator, so the loop must not go on.
                    break;
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) input.PressOther(at);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) input.ReleaseBack();
            break;
        case SDL_WINDOWEVENT:
            // The pointer left: nothing is hovered any more, unless a drag holds it.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE && !input.PrimaryHeld())
                input.ClearPointer();
            break;
        default:
            break;
    }
}

}  // namespace to
