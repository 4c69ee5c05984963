/*
 * Drives a slider through simulated mouse and key input and checks its value, the notices it sends
 * and the layout of its parts. The fixture wires up the slider and records each notified value in
 * a list, which the tests compare with what the input should have caused. Input takes effect only
 * when a frame runs, so each change of input is followed by one.
 */
#include "runtime/ui/Slider.h"

#include "tests/runtime/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace Runtime
{
namespace
{

// A volume slider from -80 dB to 0 dB over 200 canvas units at (100, 100), with a fill and a handle.
struct SliderFixture : UiFixture
{
    SliderFixture()
    {
        slider = &Add<Slider>("Music volume", 100, 100, 200, 20);
        fill = &Part("Fill");
        handle = &Part("Handle");
        handle->SizeDelta({10, 0});
        slider->FillRect(fill);
        slider->HandleRect(handle);
        slider->Range(-80, 0);
        slider->SetValueWithoutNotify(-80);
        // Listening starts after the range and first value are set, so the list holds nothing from
        // the setup.
        slider->onValueChanged.AddListener([this](float _value) { heard.push_back(_value); });
        Frame();
    }
    RectTransform& Part(const char* _name)
    {
        GameObject& object = slider->Owner().CreateChild(_name);
        object.AddComponent<Image>().RaycastTarget(false);
        return object.AddComponent<RectTransform>();
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST(Slider, PressAndDragFollowThePointerWithinTheRange)
{
    SliderFixture ui;
    // x = 150 is 50 of 200 units along, so the value is -80 + 0.25 * 80 = -60, and the fill is 50
    // wide.
    ui.Click(150, 110); // a quarter along
    EXPECT_FLOAT_EQ(ui.slider->Value(), -60.0f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(ui.fill->CanvasRect().width, 50.0f);
    EXPECT_FLOAT_EQ(ui.handle->CanvasRect().Center().x, 150.0f);
    EXPECT_FLOAT_EQ(ui.handle->CanvasRect().width, 10.0f);

    ui.world.Input().MoveMouse({200, 110});
    ui.world.Input().PressMouseButton(0);
    ui.Frame();
    ui.world.Input().MoveMouse({900, 500}); // far past the end, off the slider
    ui.Frame();
    ui.world.Input().ReleaseMouseButton(0);
    ui.Frame();
    EXPECT_EQ(ui.slider->Value(), 0.0f);
    EXPECT_EQ(ui.heard, (std::vector<float>{-60.0f, -40.0f, 0.0f}));

    // The drag left the value at 0 already, so this sets nothing new.
    ui.slider->Value(0.0f);
    ui.slider->SetValueWithoutNotify(-10.0f);
    EXPECT_EQ(ui.heard.size(), 3u) << "no notice without a change, nor when asked for none";
}

TEST(Slider, SideStepsMoveTheValueAndUpAndDownNavigate)
{
    SliderFixture ui;
    Button& below = ui.Add<Button>("Back", 100, 20);
    ui.Frame();
    ui.slider->Select();
    // A step is a tenth of the range: 80 / 10 = 8, from -80 to -72. Of the two steps back, the
    // second is stopped at the minimum.
    ui.Tap(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(ui.slider->Value(), -72.0f);
    ui.Tap(KeyCode::LeftArrow);
    ui.Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(ui.slider->Value(), -80.0f);

    ui.slider->Range(0, 3);
    ui.slider->WholeNumbers(true);
    ui.slider->Value(1.4f);
    EXPECT_EQ(ui.slider->Value(), 1.0f);
    // A tenth of 0 to 3 is 0.3, which would round back to 1.
    ui.Tap(KeyCode::RightArrow);
    EXPECT_EQ(ui.slider->Value(), 2.0f) << "whole numbers step by at least one";

    ui.Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &below.Owner());
}

TEST(Slider, ARangeNeedsAMinimumBelowAFiniteMaximum)
{
    SliderFixture ui;
    // Equal, reversed, infinite and NaN bounds; a NaN makes every ordered comparison false.
    for (const auto& [min, max] : {std::pair{1.0f, 1.0f}, {2.0f, 1.0f}, {0.0f, INFINITY}, {NAN, 1.0f}})
        EXPECT_THROW(ui.slider->Range(min, max), std::invalid_argument) << min << " " << max;
    // A refused range leaves the earlier one in force.
    EXPECT_EQ(ui.slider->MinValue(), -80.0f);
    ui.slider->Range(-20, -10);
    EXPECT_EQ(ui.slider->Value(), -20.0f) << "a new range clamps the value into it";
}

} // namespace
} // namespace Runtime
