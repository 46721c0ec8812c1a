/*
 * Feeds hand-built SDL events through `SdlInput` into an `Input` and checks the pointer, press,
 * release and back states that come out. `SdlInput` holds the window size, viewport and poll
 * times, so these are set before the events that depend on them. `Input::BeginFrame` clears the
 * presses and releases of the frame before, while held states carry on. The last test drives
 * `Input` alone, for window focus.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace to {
namespace {

// A window of 180 x 320 points drawn at 360 x 640 pixels (a high-density display).
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sdl.SetWindowSize({180, 320}, {360, 640});
        input.BeginFrame();
    }
    // `SDL_Event` is a union in which motion and button events keep their coordinates in different
    // members, so the type decides which one is filled.
    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as points: 0.5 across
    // 360 pixels is 180.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    SdlInput sdl;
    Input input;
};

TEST_F(SdlInputTest, MouseIsScaledToDrawablePixels) {
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), input);
    EXPECT_TRUE(input.PrimaryDown());
    EXPECT_TRUE(input.AnyPressBegan());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(20, 40));
    sdl.Handle(Mouse(SDL_MOUSEMOTION, 50, 60), input);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 120));
    // Starts a new frame so that the release is seen apart from the press. The button counts as no
    // longer held in the very frame it goes up.
    input.BeginFrame();
    sdl.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 60), input);
    EXPECT_TRUE(input.PrimaryUp());
    EXPECT_FALSE(input.PrimaryHeld());
}

// An event's timestamp places it in the frame's span as it lay between the last poll and this
// one: a press half way between them happened half way through the frame.
TEST_F(SdlInputTest, EventsTakeTheirInstantFromTheirTimestamps) {
    // Two polls are needed to make a window, here 1000 to 1040 ms, laid over the span 2.0 to 2.04.
    // A stamp of 1010 lies a quarter of the way in and gives 2.01; 1030 gives 2.03.
    sdl.BeginPoll(1000);
    sdl.BeginPoll(1040);
    input.SetSpan(2.0, 2.04);
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    down.common.timestamp = 1010;
    sdl.Handle(down, input);
    SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    up.common.timestamp = 1030;
    sdl.Handle(up, input);
    EXPECT_NEAR(input.PressInstant(), 2.01, 1e-9);
    EXPECT_NEAR(input.ReleaseInstant(), 2.03, 1e-9);

    // One from outside the window (a stale stamp, or SDL's clock wrapping) counts as the end.
    input.BeginFrame();
    // The window is now 1040 to 1080, so a stamp of 900 lies before it and the press lands on the
    // span's end, 2.08.
    sdl.BeginPoll(1080);
    input.SetSpan(2.04, 2.08);
    SDL_Event key = Key(SDL_KEYDOWN, SDLK_SPACE);
    key.common.timestamp = 900;
    sdl.Handle(key, input);
    EXPECT_TRUE(input.AnyPressBegan());
    EXPECT_NEAR(input.PressInstant(), 2.08, 1e-9);
}

TEST_F(SdlInputTest, FirstFingerIsThePointerAndOthersOnlyTap) {
    SDL_Event copy = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    // SDL marks the mouse events it makes up from touches with this id. Were they handled too, one
    // touch would count twice.
    copy.button.which = SDL_TOUCH_MOUSEID;
    sdl.Handle(copy, input);
    EXPECT_FALSE(input.PrimaryDown()) << "mouse copies of touches are ignored";

    sdl.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), input);
    EXPECT_TRUE(input.PrimaryDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(180, 160));
    input.BeginFrame();
    // Had this finger moved the pointer, it would stand at (324, 576). It still counts as a press.
    sdl.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), input);
    EXPECT_TRUE(input.AnyPressBegan());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(180, 160)) << "a second finger leaves the pointer";
    // Lifting the second finger must not release the pointer, which finger 7 still holds.
    sdl.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), input);
    EXPECT_TRUE(input.PrimaryHeld());
    sdl.Handle(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), input);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(90, 320));
    sdl.Handle(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), input);
    EXPECT_TRUE(input.PrimaryUp());
}

TEST_F(SdlInputTest, PositionsAreGivenInTheGamesBoxInsideAWideWindow) {
    // 960 x 540 points at twice the density: the 9:16 box is 608 pixels wide, 656 in.
    sdl.SetWindowSize({960, 540}, {1920, 1080});
    sdl.SetViewport(ViewportBox::Fit({1920, 1080}));
    // The point (400, 100) is pixel (800, 200), and taking off the 656 to the left of the box
    // gives (144, 200).
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 400, 100), input);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(144, 200));
    sdl.Handle(Mouse(SDL_MOUSEBUTTONUP, 400, 100), input);
    sdl.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), input);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(304, 540)) << "the window's centre is the box's";
    // 0.1 of 1920 is 192, less 656 is -464: positions outside the box are not clamped to its edge.
    sdl.Handle(Finger(SDL_FINGERMOTION, 3, 0.1f, 0.5f), input);
    EXPECT_LT(input.PointerPosition().x, 0.0f) << "the left bar lies outside the box";
}

TEST_F(SdlInputTest, KeysPressAndGoBack) {
    struct Case {
        SDL_Keycode key;
        bool press, back;
    };
    // The letter key does neither, so a key has to be one of the chosen ones to count.
    const Case cases[] = {{SDLK_SPACE, true, false},  {SDLK_RETURN, true, false},
                          {SDLK_UP, true, false},     {SDLK_a, false, false},
                          {SDLK_ESCAPE, false, true}, {SDLK_AC_BACK, false, true}};
    // Down and up arrive within one frame, so the press has to stay visible after its key is up. A
    // new frame per case keeps one key's result from reaching the next.
    for (const Case& c : cases) {
        input.BeginFrame();
        sdl.Handle(Key(SDL_KEYDOWN, c.key), input);
        sdl.Handle(Key(SDL_KEYUP, c.key), input);
        EXPECT_EQ(input.AnyPressBegan(), c.press) << SDL_GetKeyName(c.key);
        EXPECT_EQ(input.BackReleased(), c.back) << SDL_GetKeyName(c.key);
        EXPECT_FALSE(input.PrimaryHeld());
    }
    input.BeginFrame();
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_SPACE);
    // SDL sets this on the key-down events it sends while a key is held.
    repeat.key.repeat = 1;
    sdl.Handle(repeat, input);
    EXPECT_FALSE(input.AnyPressBegan()) << "a held key is one press";
}

TEST_F(SdlInputTest, ControllerAPressesAndBGoesBack) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    sdl.Handle(e, input);
    EXPECT_TRUE(input.AnyPressBegan());
    // Clears the press made by A, so the last check shows that B made none of its own. A acts when
    // it goes down, B when it comes up.
    input.BeginFrame();
    e.type = SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    sdl.Handle(e, input);
    EXPECT_TRUE(input.BackReleased());
    EXPECT_FALSE(input.AnyPressBegan());
}

TEST(InputFocus, ALossIsSeenForOneFrameEvenWhenFocusCameBackWithinIt) {
    Input input;
    EXPECT_TRUE(input.Focused());
    EXPECT_FALSE(input.FocusLost());
    input.SetFocused(false);
    input.SetFocused(true);
    EXPECT_TRUE(input.Focused());
    EXPECT_TRUE(input.FocusLost());
    input.BeginFrame();
    EXPECT_FALSE(input.FocusLost());
    // This loss is cleared by the next `BeginFrame`. The later call with the same value changes
    // nothing and so reports no loss.
    input.SetFocused(false);
    input.BeginFrame();
    EXPECT_FALSE(input.Focused()) << "the state outlives the frame, the edge does not";
    input.SetFocused(false);
    EXPECT_FALSE(input.FocusLost()) << "staying away is no new loss";
}

}  // namespace
}  // namespace to
