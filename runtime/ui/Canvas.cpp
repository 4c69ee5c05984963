/*
 * Lays out, draws and hit-tests the tree of UI objects under a canvas. Drawing and hit testing
 * share one depth-first walk, parents before children, which hands each enabled graphic the clip
 * left by the masks above it, so a part that is cut off can't be hit. Rectangles stay in canvas
 * units with y up and become renderer pixels with y down only for drawing. Each draw starts with a
 * layout, while Raycast does not run one itself.
 */
#include "runtime/ui/Canvas.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "runtime/render/Painter.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Runtime
{
namespace
{

Rect Intersect(const Rect& _a, const Rect& _b)
{
    const float x0 = std::max(_a.x, _b.x), y0 = std::max(_a.y, _b.y);
    const float x1 = std::min(_a.x + _a.width, _b.x + _b.width),
                y1 = std::min(_a.y + _a.height, _b.y + _b.height);
    // Rectangles that don't overlap give size 0, not a negative one: spans 0 to 10 and 20 to 30
    // give x0 20, x1 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The clip of the children: narrowed by a mask on this object.
Rect ChildClip(const GameObject& _object, const Rect& _clip)
{
    const RectMask* mask = _object.GetComponent<RectMask>();
    const RectTransform* rect = _object.GetComponent<RectTransform>();
    if (mask == nullptr || !mask->Enabled() || rect == nullptr)
        return _clip;
    return Intersect(_clip, rect->CanvasRect());
}

template <class Visit> void Walk(const GameObject& _object, const Rect& _clip, const Visit& _visit)
{
    if (!_object.ActiveInHierarchy())
        return;
    for (std::size_t i = 0; i < _object.ComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(&_object.ComponentAt(i));
            graphic != nullptr && graphic->Enabled())
            _visit(*graphic, _clip);
    // Narrowed only after this object's own graphics were visited, so a mask cuts its children but
    // not the graphics beside it.
    const Rect childClip = ChildClip(_object, _clip);
    for (std::size_t i = 0; i < _object.ChildCount(); ++i)
        Walk(_object.Child(i), childClip, _visit);
}

} // namespace

void Canvas::ScaleFactor(float _scale)
{
    // The negated comparison refuses NaN as well as zero and negatives; Size divides by this
    // value.
    if (!(_scale > 0.0f))
        throw std::invalid_argument("Canvas scale factor must be positive");
    scaleFactor = _scale;
}

Vector2 Canvas::Size() const
{
    const ScreenSize& screen = World().ViewportSize();
    return {static_cast<float>(screen.width) / scaleFactor, static_cast<float>(screen.height) / scaleFactor};
}

SDL_FRect Canvas::CanvasToRenderer(const Rect& _rect) const
{
    // The rectangle's top edge becomes the renderer's y: at scale 2 on a screen 720 high, y 10 and
    // height 50 give 720 - 120 = 600.
    return {_rect.x * scaleFactor,
            static_cast<float>(World().ViewportSize().height) - (_rect.y + _rect.height) * scaleFactor,
            _rect.width * scaleFactor, _rect.height * scaleFactor};
}

void Canvas::OnEnable()
{
    Renderer::OnEnable();
    enabled.push_back(this);
}

void Canvas::OnDisable()
{
    Renderer::OnDisable();
    std::erase(enabled, this);
}

void Canvas::UpdateLayout()
{
    // The scale is settled before Size is read, since Size divides by it. An enabled scaler
    // replaces a scale set by hand at every layout.
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled())
        scaleFactor = scaler->ScaleFor(World().ViewportSize());
    const Vector2 size = Size();
    const Rect whole{0, 0, size.x, size.y};
    if (RectTransform* root = GetComponent<RectTransform>())
    {
        root->Stretch(); // a canvas's own rectangle is always the whole screen
        root->Layout(whole);
    }
    else
        RectTransform::LayoutChildren(Owner(), whole);
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : enabled)
        canvas->UpdateLayout();
}

Graphic* Canvas::Raycast(Vector2 _canvasPoint) const
{
    Graphic* hit = nullptr;
    const Vector2 size = Size();
    // Later graphics draw over earlier ones, so the last one under the point is the topmost.
    Walk(Owner(), {0, 0, size.x, size.y},
         [&](Graphic& _graphic, const Rect& _clip)
         {
             const RectTransform* rect = _graphic.Rect();
             // A graphic that is no raycast target leaves the earlier hit standing, so the point
             // passes through to what lies beneath.
             if (_graphic.RaycastTarget() && rect != nullptr && rect->CanvasRect().Contains(_canvasPoint) &&
                 _clip.Contains(_canvasPoint))
                 hit = &_graphic;
         });
    return hit;
}

void Canvas::Draw(Painter& _painter, const WorldView&)
{
    UpdateLayout();
    const Vector2 size = Size();
    SDL_Renderer* renderer = _painter.Renderer();
    Rect activeClip{0, 0, size.x, size.y};
    Walk(Owner(), activeClip,
         [&](Graphic& _graphic, const Rect& _clip)
         {
             const RectTransform* rect = _graphic.Rect();
             if (rect == nullptr)
                 return;
             // The renderer's clip is set only when the walk hands out a different one, which
             // includes going back to the wider clip after a masked subtree.
             if (!(_clip == activeClip))
             {
                 activeClip = _clip;
                 const SDL_FRect screenClip = CanvasToRenderer(_clip);
                 const SDL_Rect pixels{static_cast<int>(screenClip.x), static_cast<int>(screenClip.y),
                                       static_cast<int>(screenClip.w + 0.5f),
                                       static_cast<int>(screenClip.h + 0.5f)};
                 SDL_RenderSetClipRect(renderer, &pixels);
             }
             _graphic.DrawGraphic(_painter, CanvasToRenderer(rect->CanvasRect()), scaleFactor);
         });
    // The clip is renderer state that outlasts this call; left set, it would also cut the focus
    // frame and later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    DrawFocus(_painter);
}

void Canvas::DrawFocus(Painter& _painter) const
{
    const EventSystem* events = EventSystem::Current();
    GameObject* focused = events != nullptr && events->FocusVisible() ? events->CurrentSelected() : nullptr;
    const Selectable* control = focused != nullptr ? focused->GetComponent<Selectable>() : nullptr;
    const RectTransform* rect = focused != nullptr ? focused->GetComponent<RectTransform>() : nullptr;
    // Every canvas drawn gets here, so the parent lookup picks the one that owns the control and
    // the frame isn't drawn by the others.
    if (control == nullptr || rect == nullptr || !control->IsInteractable() ||
        focused->GetComponentInParent<Canvas>() != this)
        return;
    // A frame around the control, over everything the canvas drew, so no tint can hide it.
    const SDL_FRect box = CanvasToRenderer(rect->CanvasRect());
    // Whole pixels, at least 2: a focus width of 3 at scale 1.5 gives 4.5, rounded to 5; at scale
    // 0.4 it gives 1, raised to 2.
    const float width = std::max(2.0f, std::round(events->FocusWidth() * scaleFactor));
    const float x0 = std::round(box.x) - width, y0 = std::round(box.y) - width;
    const float x1 = std::round(box.x + box.w) + width, y1 = std::round(box.y + box.h) + width;
    const Color color = events->FocusColor();
    _painter.FillRect({x0, y0, x1 - x0, width}, color);
    _painter.FillRect({x0, y1 - width, x1 - x0, width}, color);
    // The side bars fit between the top and bottom ones, so a translucent colour isn't blended
    // twice at the corners.
    _painter.FillRect({x0, y0 + width, width, y1 - y0 - 2 * width}, color);
    _painter.FillRect({x1 - width, y0 + width, width, y1 - y0 - 2 * width}, color);
}

} // namespace Runtime
