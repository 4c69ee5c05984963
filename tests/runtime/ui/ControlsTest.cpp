/*
 * Exercises buttons, toggles, listener lists and the event system by feeding simulated mouse, key,
 * gamepad and touch input to the world and then running frames. Input takes effect when a frame
 * runs, so a press and its release are separated by a frame wherever both must be seen. The
 * fixture places controls on one canvas and offers shortcuts for whole clicks and key taps.
 * Results are read from listener counters, the current selection and the control's state.
 */
#include "runtime/ui/ToggleGroup.h"
#include "tests/runtime/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Runtime
{
namespace
{

TEST(Button, AClickCallsEachListenerOnceAndOnlyOnTheButton)
{
    UiFixture ui;
    Button& button = ui.Add<Button>("Play", 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.Frame();

    ui.Click(150, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.events->CurrentSelected(), &button.Owner());

    ui.Click(500, 500); // beside it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.events->CurrentSelected(), nullptr) << "pressing nothing clears the selection";

    // Pressed on the button but released elsewhere is no click.
    ui.world.Input().MoveMouse({150, 120});
    // The press and the release each get a frame of their own, so the event system sees the press
    // on the button and then the release away from it.
    ui.world.Input().PressMouseButton(0);
    ui.Frame();
    ui.world.Input().MoveMouse({500, 500});
    ui.world.Input().ReleaseMouseButton(0);
    ui.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ADisabledButtonShowsItsDisabledColourAndIgnoresClicksAndSubmit)
{
    UiFixture ui;
    Button& button = ui.Add<Button>("Joined", 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Colors returns a block to edit; the change takes effect when it is passed back to the
    // button.
    ColorBlock colors = button.Colors();
    colors.disabledColor = {0, 1, 0.2598448f, 1};
    button.Colors(colors);
    button.Interactable(false);
    ui.Frame();

    EXPECT_EQ(button.CurrentState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(button.TargetGraphic()->DrawnColor(), (Color{0, 1, 0.2598448f, 1}));
    ui.Click(150, 120);
    // Selection is forced onto the disabled button so that Return reaches it; the submit must then
    // be refused by the button itself.
    ui.events->SetSelectedGameObject(&button.Owner());
    ui.Tap(KeyCode::Return);
    EXPECT_EQ(clicks, 0);

    button.Interactable(true);
    // The button stayed selected while disabled, so enabling it shows Selected straight away,
    // without another frame.
    EXPECT_EQ(button.CurrentState(), Selectable::SelectionState::Selected);
    ui.Tap(KeyCode::Return);
    EXPECT_EQ(clicks, 1) << "submit clicks the selected button";
}

TEST(Button, AListenerRemovedDuringTheClickIsNotCalledAgain)
{
    UiFixture ui;
    Button& button = ui.Add<Button>("Once", 100, 100);
    int first = 0, second = 0;
    // Declared before the first listener, which captures it by reference and so sees the id
    // assigned further down.
    ListenerList<>::Id secondId = 0;
    button.onClick.AddListener(
        [&]
        {
            ++first;
            button.onClick.RemoveListener(secondId);
        });
    secondId = button.onClick.AddListener([&] { ++second; });
    ui.Click(150, 120);
    // The second click removes an id that is already gone, which must do no harm. The first
    // listener runs on both clicks; the second was removed before its turn on the first click and
    // never runs.
    ui.Click(150, 120);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

// Covers changing a list while it is being invoked: the running listener removes itself and then
// adds eight others, which may move the list's storage. The copies of token held by the listeners
// show when their closures are really destroyed.
TEST(ListenerList, ChangesDuringACallAndAThrowingListenerLeaveTheListSound)
{
    ListenerList<int> list;
    auto token = std::make_shared<int>(0); // held by listeners until they are destroyed
    std::vector<int> heard;
    ListenerList<int>::Id self = 0;
    self = list.AddListener(
        [&, token](int _value)
        {
            list.RemoveListener(self);  // removes the running listener
            for (int i = 0; i < 8; ++i) // and grows the list under it
                list.AddListener([&heard, token](int _v) { heard.push_back(_v); });
            // Reads captured variables after the listener removed itself, so the list must keep
            // the closure alive until this call returns.
            heard.push_back(_value + *token);
        });
    list.Invoke(1);
    EXPECT_EQ(heard, (std::vector<int>{1})) << "listeners added during a call wait for the next";
    list.Invoke(2);
    // One value from the first call and eight from the second; the listener that removed itself is
    // not called again.
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_EQ(list.Count(), 8u);

    list.AddListener([](int) { throw std::runtime_error("listener failed"); });
    // The exception passes out of Invoke, which must still record that the call has ended.
    // Otherwise the removal below would be put off as if a call were running, and the token copies
    // would stay alive.
    EXPECT_THROW(list.Invoke(3), std::runtime_error);
    list.RemoveAllListeners();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(token.use_count(), 1) << "removed listeners are destroyed once no call is running";
}

TEST(ToggleGroup, KeepsExactlyOneToggleOn)
{
    UiFixture ui;
    ToggleGroup& group = ui.canvas->Owner().AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i)
    {
        toggles[i] = &ui.Add<Toggle>("Size", 100.0f + 150.0f * i, 100);
        // The listener is added after the toggle joins the group and still hears {0, true}, so
        // joining alone does not switch the first toggle on.
        toggles[i]->Group(&group);
        toggles[i]->onValueChanged.AddListener([&changes, i](bool _on) { changes.emplace_back(i, _on); });
    }
    ui.Frame();
    EXPECT_TRUE(toggles[0]->IsOn()) << "a group that allows no switching off starts with its first on";

    // The toggles start at x 100, 250 and 400, so x 300 hits the second.
    ui.Click(300, 120); // the second
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.ActiveToggles().size(), 1u);

    ui.Click(300, 120); // the second again: it stays on
    EXPECT_TRUE(toggles[1]->IsOn());

    // The old toggle reports off before the new one reports on. The repeated click adds no entry,
    // because the toggle's value did not change.
    const std::vector<std::pair<int, bool>> expected{{0, true}, {0, false}, {1, true}};
    EXPECT_EQ(changes, expected);

    group.AllowSwitchOff(true);
    // The same click that was refused before now turns the last toggle off.
    ui.Click(300, 120);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Toggle, ItsCheckMarkShowsOnlyWhileOnAndSettingWithoutNotifyStaysQuiet)
{
    UiFixture ui;
    Toggle& toggle = ui.Add<Toggle>("Sound", 100, 100);
    GameObject& check = toggle.Owner().CreateChild("Check");
    check.AddComponent<RectTransform>().Stretch(8, 8, 8, 8);
    Image& mark = check.AddComponent<Image>();
    toggle.CheckGraphic(&mark);
    int notified = 0;
    toggle.onValueChanged.AddListener([&](bool) { ++notified; });
    // Assigning the check graphic applies the current state at once, so the mark is hidden before
    // any change or frame.
    EXPECT_FALSE(mark.Enabled());

    toggle.IsOn(true);
    EXPECT_TRUE(mark.Enabled());
    // The mark still follows the value; only the listeners are skipped, so the count stays at 1.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.Enabled());
    EXPECT_EQ(notified, 1);
}

TEST(EventSystem, ArrowKeysMoveTheSelectionAndHoldingRepeatsAfterTheDelay)
{
    UiFixture ui;
    Button& top = ui.Add<Button>("Top", 100, 300);
    Button& middle = ui.Add<Button>("Middle", 100, 200);
    Button& bottom = ui.Add<Button>("Bottom", 100, 100);
    ui.Add<Button>("Right", 400, 200);
    ui.Frame();

    ui.Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &top.Owner())
        << "with nothing selected, navigation picks the first";
    ui.Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &middle.Owner());

    // Held: one step now, the next after the repeat delay of 0.5 s (30 frames at 60 per second).
    ui.events->SetSelectedGameObject(&top.Owner());
    ui.world.Input().PressKey(KeyCode::DownArrow);
    ui.Frame();
    EXPECT_EQ(ui.events->CurrentSelected(), &middle.Owner());
    // 28 frames after the first step are about 0.467 s, just short of the delay; the two frames
    // after the check reach 0.5 s. The frame between is not checked, which leaves room for
    // rounding in the summed frame times.
    for (int i = 0; i < 28; ++i)
        ui.Frame();
    EXPECT_EQ(ui.events->CurrentSelected(), &middle.Owner());
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(ui.events->CurrentSelected(), &bottom.Owner());
    ui.world.Input().ReleaseKey(KeyCode::DownArrow);
    // Lets the release be seen, so the taps that follow count as new presses rather than as part
    // of the hold.
    ui.Frame();

    // Paused games still navigate: the repeat runs on unscaled time.
    ui.world.Time().TimeScale(0);
    ui.Tap(KeyCode::UpArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &middle.Owner());
    ui.Tap(KeyCode::RightArrow);
    EXPECT_EQ(ui.events->CurrentSelected()->Name(), "Right");
}

TEST(EventSystem, AGamepadStickNavigatesAndItsSouthButtonSubmits)
{
    UiFixture ui;
    Button& top = ui.Add<Button>("Top", 100, 300);
    Button& bottom = ui.Add<Button>("Bottom", 100, 100);
    int clicks = 0;
    bottom.onClick.AddListener([&] { ++clicks; });
    top.Select();
    const int pad = ui.world.Input().ConnectGamepad("Pad");
    ui.world.Input().SetGamepadAxis(pad, 1, -1.0f); // left stick down
    ui.Frame();
    // Returning the stick to the centre ends the movement before the selection is checked.
    ui.world.Input().SetGamepadAxis(pad, 1, 0.0f);
    ui.Frame();
    EXPECT_EQ(ui.events->CurrentSelected(), &bottom.Owner());
    ui.Tap(KeyCode::JoystickButton0);
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, NavigationSkipsControlsThatAreNotInteractable)
{
    UiFixture ui;
    Button& top = ui.Add<Button>("Top", 100, 300);
    ui.Add<Button>("Off", 100, 200).Interactable(false);
    Button& bottom = ui.Add<Button>("Bottom", 100, 100);
    top.Select();
    // One step from y 300 passes over the control at y 200, which is nearer but not interactable.
    ui.Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &bottom.Owner());
}

TEST(EventSystem, TheTopmostGraphicTakesThePointer)
{
    UiFixture ui;
    Button& below = ui.Add<Button>("Below", 100, 100);
    GameObject& coverObject = ui.canvas->Owner().CreateChild("Cover"); // drawn later, so on top
    // Covers x 90 to 290 and y 90 to 190, which includes the click at (150, 120). The cover has no
    // click handler of its own, yet it blocks the button until it stops being a raycast target.
    coverObject.AddComponent<RectTransform>().Place({0, 0}, {90, 90}, {200, 100}, {0, 0});
    Image& cover = coverObject.AddComponent<Image>();
    int clicks = 0;
    below.onClick.AddListener([&] { ++clicks; });
    ui.Click(150, 120);
    EXPECT_EQ(clicks, 0);
    cover.RaycastTarget(false);
    ui.Click(150, 120);
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ATouchClicksLikeTheMouse)
{
    UiFixture ui;
    Button& button = ui.Add<Button>("Play", 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // The touch begins and ends in different frames, so both phases are processed; the 1 is the
    // finger's id and must match in both calls.
    ui.world.Input().BeginTouch(1, {150, 120});
    ui.Frame();
    ui.world.Input().EndTouch(1);
    ui.Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Runtime
