#pragma once

#include "runtime/object/Component.h"
#include "runtime/render/ColorOps.h"

#include <SDL_rect.h>

namespace Runtime
{

class Painter;
class RectTransform;

// Something a canvas draws in its object's rectangle. Its colour is what the scene sets; the tint
// is what a control's state (pressed, disabled) lays over it. Raycast targets receive pointers.
class Graphic : public Component
{
public:
    const Runtime::Color& Color() const { return color; }
    void Color(const Runtime::Color& _color) { color = _color; }
    const Runtime::Color& Tint() const { return tint; }
    void Tint(const Runtime::Color& _tint) { tint = _tint; }
    // What is drawn: the colour times the tint.
    Runtime::Color DrawnColor() const { return color * tint; }
    bool RaycastTarget() const { return raycastTarget; }
    void RaycastTarget(bool _target) { raycastTarget = _target; }

    RectTransform* Rect() const;

    // _rect: the object's rectangle on the screen in pixels; _scale: the canvas's pixels per unit.
    virtual void DrawGraphic(Painter& _painter, const SDL_FRect& _rect, float _scale) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Runtime::Color color = Runtime::Color::White();
    Runtime::Color tint = Runtime::Color::White();
    bool raycastTarget = true;
};

} // namespace Runtime
