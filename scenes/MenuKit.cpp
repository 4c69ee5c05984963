/*
 * Builds the basic shapes of the menus, each as a new child of the given parent, and returns the
 * component a caller is likely to adjust. Place and Centre turn paper-style coordinates into
 * anchored rectangles, and the other helpers go through them. Buttons, toggles and sliders are put
 * together from Panel, Label and plain images, with the interactive component added last, once the
 * graphics it points at exist. Parts that should not catch a press have their raycast target
 * switched off, so that it reaches the control behind them.
 */
#include "scenes/MenuKit.h"

#include "runtime/render/IconKind.h"
#include "runtime/render/SpriteShapes.h"

namespace Quorvel::Game::Tessik::Scenes::MenuKit
{
namespace
{

// Drawn once for the run: every panel, button and toggle of every menu shares them.
const Runtime::SpritePtr& PanelSprite()
{
    // A function-local static, so the sprite is drawn at the first call and not during program
    // start-up.
    static const Runtime::SpritePtr sprite = Runtime::SpriteShapes::RoundedRect(32, 32, 10);
    return sprite;
}

const Runtime::SpritePtr& CheckSprite()
{
    static const Runtime::SpritePtr sprite = Runtime::SpriteShapes::Icon(Runtime::IconKind::Check, 48);
    return sprite;
}

// Slicing stretches the middle of the sprite and leaves its corners alone, which lets one 32 by 32
// sprite serve a narrow marker and a full panel alike.
Runtime::Image& PanelImage(Runtime::GameObject& _object, Runtime::Color _color)
{
    auto& image = _object.AddComponent<Runtime::Image>();
    image.Sprite(PanelSprite());
    image.Type(Runtime::Image::ImageType::Sliced);
    image.Color(_color);
    return image;
}

} // namespace

// Adds the rectangle itself, so call it once, on an object that has none yet. The y is negated
// because rectangles count upwards: (80, 76) on paper becomes (80, -76) from the parent's top left
// corner.
Runtime::RectTransform& Place(Runtime::GameObject& _object, float _x, float _y, float _width, float _height)
{
    auto& rect = _object.AddComponent<Runtime::RectTransform>();
    rect.Place({0, 1}, {_x, -_y}, {_width, _height}, {0, 1});
    return rect;
}

Runtime::RectTransform& Centre(Runtime::GameObject& _object, float _x, float _y, float _width, float _height)
{
    auto& rect = _object.AddComponent<Runtime::RectTransform>();
    rect.Place({0.5f, 0.5f}, {_x, -_y}, {_width, _height});
    return rect;
}

Runtime::TextLabel& Label(Runtime::GameObject& _parent, const std::string& _text, float _x, float _y,
                          float _width, float _height, float _size, Runtime::TextAnchor _alignment)
{
    auto& object = _parent.CreateChild("Label");
    Place(object, _x, _y, _width, _height);
    auto& label = object.AddComponent<Runtime::TextLabel>();
    label.Text(_text);
    label.FontSize(_size);
    label.Alignment(_alignment);
    label.Color(Text);
    // Text lies over buttons and would otherwise take their clicks.
    label.RaycastTarget(false);
    return label;
}

Runtime::Image& Panel(Runtime::GameObject& _parent, const char* _name, float _x, float _y, float _width,
                      float _height, Runtime::Color _color)
{
    auto& object = _parent.CreateChild(_name);
    Place(object, _x, _y, _width, _height);
    return PanelImage(object, _color);
}

Runtime::Image& CentredPanel(Runtime::GameObject& _parent, const char* _name, float _width, float _height)
{
    auto& object = _parent.CreateChild(_name);
    Centre(object, 0, 0, _width, _height);
    return PanelImage(object, PanelColor);
}

Runtime::Button& MakeButton(Runtime::GameObject& _parent, const std::string& _text, float _x, float _y,
                            float _width, float _height, Runtime::Color _color)
{
    auto& image = Panel(_parent, "Button", _x, _y, _width, _height, _color);
    // The caption becomes the object's name too, replacing "Button". Later changes to the label's
    // text do not rename it.
    image.Owner().Name(_text);
    Label(image.Owner(), _text, 0, 0, _width, _height, 22);
    auto& button = image.Owner().AddComponent<Runtime::Button>();
    button.TargetGraphic(&image);
    return button;
}

// The row is 40 high, and the caption starts 44 in: 32 for the box and a gap of 12. A toggle 110
// wide therefore leaves 66 for its caption.
Runtime::Toggle& MakeToggle(Runtime::GameObject& _parent, const std::string& _text, float _x, float _y,
                            float _width, bool _on)
{
    auto& object = _parent.CreateChild(_text);
    Place(object, _x, _y, _width, 40);
    auto& box = Panel(object, "Box", 0, 4, 32, 32, {0.85f, 0.87f, 0.92f, 1});
    auto& check = box.Owner().CreateChild("Check");
    check.AddComponent<Runtime::RectTransform>().Stretch(4, 4, 4, 4);
    auto& mark = check.AddComponent<Runtime::Image>();
    mark.Sprite(CheckSprite());
    mark.Color(Accent);
    mark.RaycastTarget(false);
    // The label takes clicks too, so the whole row switches the toggle.
    Label(object, _text, 44, 0, _width - 44, 40, 22, Runtime::TextAnchor::MiddleLeft).RaycastTarget(true);
    auto& toggle = object.AddComponent<Runtime::Toggle>();
    toggle.TargetGraphic(&box);
    toggle.CheckGraphic(&mark);
    // Sets the starting state silently; listeners hear only of later changes.
    toggle.SetIsOnWithoutNotify(_on);
    return toggle;
}

Runtime::Slider& MakeSlider(Runtime::GameObject& _parent, const char* _name, float _x, float _y, float _width)
{
    auto& object = _parent.CreateChild(_name);
    Place(object, _x, _y, _width, 40);
    // The whole row takes presses; the track shows in its middle.
    auto& row = object.AddComponent<Runtime::Image>();
    row.Color({0, 0, 0, 0});
    // 8 high and 16 down, which centres it in the 40 high row.
    auto& track = Panel(object, "Track", 0, 16, _width, 8, {0.30f, 0.33f, 0.40f, 1});
    track.RaycastTarget(false);
    auto& fill = track.Owner().CreateChild("Fill");
    fill.AddComponent<Runtime::RectTransform>();
    auto& fillImage = PanelImage(fill, Accent);
    fillImage.RaycastTarget(false);
    auto& handle = object.CreateChild("Handle");
    auto& handleRect = handle.AddComponent<Runtime::RectTransform>();
    // Only the width is set here; the slider receives this rectangle and the fill's below and
    // moves them with its value.
    handleRect.SizeDelta({24, 0});
    auto& knob = handle.AddComponent<Runtime::Image>();
    knob.Sprite(Runtime::SpriteShapes::Disc(48));
    // Keeps the disc round in a handle that is not square.
    knob.PreserveAspect(true);
    knob.RaycastTarget(false);
    auto& slider = object.AddComponent<Runtime::Slider>();
    slider.TargetGraphic(&knob);
    slider.FillRect(fill.GetComponent<Runtime::RectTransform>());
    slider.HandleRect(&handleRect);
    return slider;
}

} // namespace Quorvel::Game::Tessik::Scenes::MenuKit
