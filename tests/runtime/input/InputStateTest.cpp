/*
 * Feeds raw key, mouse, gamepad and touch events to the input state and checks what a frame gets
 * to see of them. Events are gathered as they arrive and BeginFrame turns them into the view that
 * the getters read, so each test sends events, calls BeginFrame and then asks. Values that last
 * one frame, such as down, up and typed text, are gone after the next BeginFrame unless new events
 * came in.
 */
#include "runtime/input/InputState.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Runtime;

TEST(InputStateTest, DownAndUpLastOneFrameEvenForATapBetweenFrames)
{
    InputState input;
    input.PressKey(KeyCode::Space);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    // With no new event the key remains held, but its down edge is over.
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    input.ReleaseKey(KeyCode::Space);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));

    input.MoveMouse({100, 50});
    // Both edges fall between two frames: the frame reports down and up together, yet the button
    // does not count as held.
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.MousePosition(), (Vector3{100, 50, 0}));
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST(InputStateTest, StrokesKeepPressesRepeatsAndTypedTextInOrderForOneFrame)
{
    InputState input;
    input.TypeText("ab");
    input.PressKey(KeyCode::Backspace);
    input.RepeatKey(KeyCode::Backspace);
    input.RepeatKey(KeyCode::Delete); // not held: no repeat
    input.TypeText("\xC3\xA9");
    input.BeginFrame();
    EXPECT_EQ(input.TextTyped(), "ab\xC3\xA9");
    const auto strokes = input.KeyStrokes();
    // The four are the text "ab", the press of Backspace, its repeat, and the last text. The
    // refused repeat of Delete leaves no entry.
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].key, KeyCode::None);
    // textEnd is a byte offset into TextTyped. The first text ends at 2 and the two-byte letter at
    // 4, so a reader can apply typed text and key presses in the order they came.
    EXPECT_EQ(strokes[0].textEnd, 2u);
    EXPECT_EQ(strokes[1].key, KeyCode::Backspace);
    EXPECT_EQ(strokes[2].key, KeyCode::Backspace);
    EXPECT_EQ(strokes[3].textEnd, 4u);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Backspace)) << "repeats leave the held state alone";

    // Each call makes a stroke of its own, so this overruns the limit by five. The list of strokes
    // stops at its limit while the text itself goes on growing.
    for (std::size_t i = 0; i < InputState::maxKeyStrokes + 5; ++i)
        input.TypeText("x");
    input.BeginFrame();
    EXPECT_EQ(input.KeyStrokes().size(), InputState::maxKeyStrokes);
    EXPECT_EQ(input.TextTyped().size(), InputState::maxKeyStrokes + 5) << "no typed text is lost";

    input.BeginFrame();
    EXPECT_TRUE(input.TextTyped().empty());
    EXPECT_TRUE(input.KeyStrokes().empty());
}

TEST(InputStateTest, EveryStandardNameIsConfigured)
{
    InputState input;
    input.BeginFrame();
    for (const char* name :
         {"Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Mouse X", "Mouse Y",
          "Mouse ScrollWheel", "Submit", "Cancel", "Escape", "Start", InputState::VerticalRightStick})
    {
        // Adds the name to any failure message in this pass of the loop, as the checks alone would
        // not tell which axis failed.
        SCOPED_TRACE(name);
        EXPECT_TRUE(input.HasAxis(name));
        EXPECT_EQ(input.GetAxis(name), 0.0f);
    }
    try
    {
        input.GetAxis("Nope");
        FAIL() << "expected an invalid_argument";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Input Axis Nope is not setup");
    }
}

TEST(InputStateTest, AxesReadKeysStickMouseAndWheel)
{
    InputState input;
    int pad = input.ConnectGamepad("Pad");
    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* axis;
        float expected;
    };
    // The rows build on each other, since all of them act on one input state: the second cancels
    // out only because the right arrow of the first is still down, and the third must release both
    // before the stick can be read. Moving a row changes what the later ones expect.
    const Case cases[] = {
        {"right arrow", [&] { input.PressKey(KeyCode::RightArrow); }, "Horizontal", 1.0f},
        {"both directions cancel", [&] { input.PressKey(KeyCode::LeftArrow); }, "Horizontal", 0.0f},
        {"keys released, stick left",
         [&]
         {
             input.ReleaseKey(KeyCode::RightArrow);
             input.ReleaseKey(KeyCode::LeftArrow);
             input.SetGamepadAxis(pad, 0, -0.8f);
         },
         "Horizontal", -0.8f},
        {"stick inside dead zone", [&] { input.SetGamepadAxis(pad, 0, 0.1f); }, "Horizontal", 0.0f},
        {"W key", [&] { input.PressKey(KeyCode::W); }, "Vertical", 1.0f},
        {"mouse moved",
         [&] {
             // The pointer starts at 0, so it travels 30 to the right and the axis gives a tenth
             // of that, 3.0. The wheel row below is scaled alike: 2 becomes 0.2.
             input.MoveMouse({30, -20});
         },
         "Mouse X", 3.0f},
        {"wheel",
         [&] {
             input.Scroll({0, 2});
         },
         "Mouse ScrollWheel", 0.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.act();
        // The action only records events; without this call the axis would still show the row
        // before.
        input.BeginFrame();
        EXPECT_FLOAT_EQ(input.GetAxisRaw(c.axis), c.expected);
    }
}

TEST(InputStateTest, ButtonsFromKeysMouseAndGamepads)
{
    InputState input;
    int first = input.ConnectGamepad("One");
    int second = input.ConnectGamepad("Two");
    EXPECT_EQ(input.GetJoystickNames(), (std::vector<std::string>{"One", "Two"}));

    // Two pads hold the same button, so the named button is down as long as either does. It goes
    // up only when the last holder lets go.
    input.SetGamepadButton(first, 7, true);
    input.SetGamepadButton(second, 7, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown("Start"));
    input.SetGamepadButton(first, 7, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButton("Start")); // the other pad still holds it
    // Unplugging a pad that holds a button has to count as a release, or "Start" would stay down
    // for good.
    input.DisconnectGamepad(second);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonUp("Start"));
    EXPECT_EQ(input.GamepadCount(), 1);

    input.PressMouseButton(0);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    // Mouse buttons have key codes too, so a held one is found when no keyboard key is down.
    EXPECT_EQ(input.FirstHeldKey(), KeyCode::Mouse0);
    input.PressKey(KeyCode::Z);
    input.BeginFrame();
    EXPECT_EQ(input.FirstHeldKey(), KeyCode::Z); // keyboard keys come first
}

TEST(InputStateTest, TouchPhasesFollowTheFinger)
{
    InputState input;
    // The 7 is the finger's id, used to send events; GetTouch takes an index into the current
    // touches, which is 0 here.
    input.BeginTouch(7, {10, 10});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.MoveTouch(7, {15, 10});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the last frame: from 10 to 15 on x gives 5.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 0}));
    input.EndTouch(7);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed for the one frame that reports Ended. After this call the
    // list is empty, and index 0 is out of range.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);

    // A tap that begins and ends between two frames is still seen as Began, then Ended.
    input.BeginTouch(1, {1, 1});
    input.EndTouch(1);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // No new event is needed: the end that arrived along with the beginning was held back for this
    // frame.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

} // namespace
