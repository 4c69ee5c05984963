/*
 * Sends synthetic SDL events through SDL's own queue into the pump and checks what the input state
 * reports after one frame. A test pushes its events, calls Frame() and only then reads the state,
 * so an event pushed after Frame() would not show until the next one. The fixture's 320 x 200
 * screen is the scale behind the mouse and touch positions expected below.
 */
#include "runtime/input/sdl/SdlInputPump.h"

#include "runtime/input/InputState.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

class SdlInputPumpTest : public ::testing::Test
{
protected:
    void Push(SDL_Event _event)
    {
        _event.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent copies the event and returns 1 only when it was queued: a filtered event
        // gives 0 and an error a negative value. A failed ASSERT leaves this helper, not the
        // calling test.
        ASSERT_EQ(SDL_PushEvent(&_event), 1) << SDL_GetError();
    }
    void Frame()
    {
        // The pump writes into the input state before BeginFrame, so queries made after Frame()
        // see the events pushed just before it.
        pump.Pump(input);
        input.BeginFrame();
    }

    InputState input;
    SdlInputPump pump{ScreenSize{320, 200}};
};

TEST_F(SdlInputPumpTest, KeysDriveTheNamedAxesAndButtons)
{
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_LEFT;
    Push(down);
    down.key.keysym.scancode = SDL_SCANCODE_RETURN;
    Push(down);
    down.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(down);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    EXPECT_TRUE(input.GetButtonDown("Escape"));

    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.scancode = SDL_SCANCODE_LEFT;
    // Only the left arrow is released. Return got no key-up event, so it must still count as held
    // after this second frame.
    Push(up);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(input.GetKey(KeyCode::Return));
}

TEST_F(SdlInputPumpTest, TypedTextAndKeyRepeatsArriveAsEditingStrokes)
{
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    Push(key);
    // The same press again, marked as the keyboard's auto-repeat. It must add a stroke for text
    // editing, while GetKeyDown still reports the first press.
    key.key.repeat = 1;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // These two bytes are one UTF-8 character, so the text adds one stroke: press, repeat and text
    // make 3.
    SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof text.text.text);
    Push(text);
    Frame();
    EXPECT_EQ(input.TextTyped(), "\xC3\xA9");
    ASSERT_EQ(input.KeyStrokes().size(), 3u);
    EXPECT_EQ(input.KeyStrokes()[1].key, KeyCode::Backspace) << "the repeat";
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Backspace));

    input.TextInputWanted(true);
    Frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    input.TextInputWanted(false);
    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputPumpTest, TheMouseAndTouchesArriveWithYUp)
{
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 10;
    press.button.y = 0;
    Push(press);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-step y stays 0, so a scroll of 2 can only come
    // from preciseY.
    wheel.wheel.preciseY = 2;
    Push(wheel);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives touches as fractions of the window, measured from the top left: 0.5 * 320 = 160
    // across and (1 - 0.25) * 200 = 150 up.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    Frame();

    EXPECT_TRUE(input.GetMouseButtonDown(1)) << "SDL's right button is the engine's button 1";
    EXPECT_EQ(input.MousePosition().x, 10);
    // Row 0 in SDL is the top one, so with y up it becomes 200 - 1 - 0 = 199.
    EXPECT_EQ(input.MousePosition().y, 199) << "the top row of the screen";
    EXPECT_EQ(input.MouseScrollDelta().y, 2);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position.x, 160);
    EXPECT_EQ(input.GetTouch(0).position.y, 150);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlInputPumpTest, KeysMapIntoTheEngineOrder)
{
    // SDL numbers the digit row 1 to 9 and then 0, so both ends are tried. Caps Lock is the case
    // of a key that must map to None.
    const struct
    {
        SDL_Scancode scancode;
        KeyCode key;
    } cases[] = {{SDL_SCANCODE_A, KeyCode::A},
                 {SDL_SCANCODE_Z, KeyCode::Z},
                 {SDL_SCANCODE_1, KeyCode::Alpha1},
                 {SDL_SCANCODE_0, KeyCode::Alpha0},
                 {SDL_SCANCODE_F2, KeyCode::F2},
                 {SDL_SCANCODE_UP, KeyCode::UpArrow},
                 {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
                 {SDL_SCANCODE_CAPSLOCK, KeyCode::None}};
    for (const auto& c : cases)
        EXPECT_EQ(SdlInputPump::KeyFor(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

TEST_F(SdlInputPumpTest, ClosingTheWindowAsksToQuit)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(pump.QuitRequested());
}

} // namespace
} // namespace Runtime
