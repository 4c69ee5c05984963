/*
 * Turns pointer positions, presses, wheel steps and navigation into calls on controls and scroll
 * views. Update hands control to the input module, and the pointer methods raycast the canvases to
 * find what lies under the point. Moves, presses and releases then go through MovePointer, which
 * updates the hover and runs a drag step. A press keeps its control in pressed and its scroll view
 * in dragged until the release, so a drag carries on after the pointer has left them. The selected
 * object is separate state, on which Navigate and Submit act.
 */
#include "runtime/ui/EventSystem.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/InputModule.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Selectable.h"

#include <algorithm>

namespace Runtime
{
namespace
{

// Drawn over: a higher layer, or a higher order in the same layer.
bool InFrontOf(const Canvas* _a, const Canvas* _b)
{
    if (_a->SortingLayerIndex() != _b->SortingLayerIndex())
        return _a->SortingLayerIndex() > _b->SortingLayerIndex();
    return _a->SortingOrder() > _b->SortingOrder();
}

// Lets a graphic inside a control, such as a button's label, stand for the whole control.
Selectable* SelectableOf(GameObject* _hit)
{
    return _hit != nullptr ? _hit->GetComponentInParent<Selectable>() : nullptr;
}

ScrollRect* ScrollRectOf(GameObject* _hit)
{
    return _hit != nullptr ? _hit->GetComponentInParent<ScrollRect>() : nullptr;
}

} // namespace

EventSystem::EventSystem(const EventSystem& _other)
    : Component(_other), firstSelected(_other.firstSelected), focusColor(_other.focusColor),
      focusWidth(_other.focusWidth), sendNavigationEvents(_other.sendNavigationEvents)
{
}

void EventSystem::OnEnable()
{
    current = this;
}

void EventSystem::OnDisable()
{
    // A system enabled later has already replaced this one and must stay current.
    if (current.Get() == this)
        current = nullptr;
}

void EventSystem::RemapReferences(const ReferenceRemap& _remap)
{
    _remap(firstSelected);
}

void EventSystem::Update()
{
    if (InputModule* module = GetComponent<InputModule>(); module != nullptr && module->Enabled())
        module->Process(*this);
}

void EventSystem::SetSelectedGameObject(GameObject* _object)
{
    GameObject* previous = selected.Get();
    if (previous == _object)
        return;
    // Stored before the callbacks run, so they see the new selection, and a nested call with the
    // same object returns at once.
    selected = _object;
    if (previous != nullptr)
        if (Selectable* old = previous->GetComponent<Selectable>())
            old->OnDeselect();
    if (_object != nullptr)
        if (Selectable* now = _object->GetComponent<Selectable>())
            now->OnSelect();
}

GameObject* EventSystem::RaycastAll(Vector2 _screenPoint) const
{
    const Canvas* front = nullptr;
    Graphic* hit = nullptr;
    for (const Canvas* canvas : Canvas::Enabled())
    {
        // Canvases of the same rank draw in the order they were enabled, so a later one is in front.
        if (&canvas->World() != &World() || (front != nullptr && InFrontOf(front, canvas)))
            continue;
        if (Graphic* found = canvas->Raycast(canvas->ScreenToCanvas(_screenPoint)))
        {
            // A canvas becomes the front one only when it is hit, so an empty area of a higher
            // canvas lets the pointer through to those below.
            front = canvas;
            hit = found;
        }
    }
    return hit != nullptr ? &hit->Owner() : nullptr;
}

Vector2 EventSystem::CanvasPointOf(const Selectable& _selectable, Vector2 _screenPoint) const
{
    const Canvas* canvas = _selectable.Owner().GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->ScreenToCanvas(_screenPoint) : _screenPoint;
}

void EventSystem::PointerMove(Vector2 _screenPoint)
{
    MovePointer(_screenPoint, RaycastAll(_screenPoint));
}

bool EventSystem::MovePointer(Vector2 _screenPoint, GameObject* _hit)
{
    Selectable* under = SelectableOf(_hit);
    if (under != hovered.Get())
    {
        if (Selectable* left = hovered.Get())
            left->OnPointerExit();
        hovered = under;
        if (under != nullptr)
            under->OnPointerEnter();
    }
    bool dragStep = false;
    if (pointerDown)
    {
        // A held control that takes drags, such as a text field selecting text, wins over the
        // scroll view around it.
        if (Selectable* held = pressed.Get(); held != nullptr && held->TakesDrag())
        {
            held->OnDrag(CanvasPointOf(*held, _screenPoint));
            dragStep = true;
        }
        else if (ScrollRect* view = dragged.Get())
        {
            const Canvas* canvas = view->Owner().GetComponentInParent<Canvas>();
            const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
            // The step since the last pointer position, in canvas units: 30 pixels at scale 1.5
            // scroll by 20.
            view->Scroll((_screenPoint - lastPointer) * (1.0f / scale));
            dragStep = true;
        }
    }
    lastPointer = _screenPoint;
    return dragStep;
}

GameObject* EventSystem::HitAfterMove(Vector2 _screenPoint)
{
    GameObject* hit = RaycastAll(_screenPoint);
    return MovePointer(_screenPoint, hit) ? RaycastAll(_screenPoint) : hit;
}

void EventSystem::PointerDown(Vector2 _screenPoint)
{
    // Runs before pointerDown is set, so the jump to the press point is no drag; it also sets
    // lastPointer, from which the first drag step is measured.
    GameObject* hit = HitAfterMove(_screenPoint);
    pointerDown = true;
    focusVisible = false;
    Selectable* under = SelectableOf(hit);
    // A control that is not interactable counts as no press and clears the selection below, yet
    // its scroll view can still be dragged.
    pressed = under != nullptr && under->IsInteractable() ? under : nullptr;
    dragged = ScrollRectOf(hit);
    if (Selectable* target = pressed.Get())
        target->OnPointerDown(CanvasPointOf(*target, _screenPoint));
    else
        SetSelectedGameObject(nullptr);
}

void EventSystem::PointerUp(Vector2 _screenPoint)
{
    // pointerDown is still set here, so the last stretch of a drag is applied before the release.
    GameObject* hit = HitAfterMove(_screenPoint);
    pointerDown = false;
    dragged = nullptr;
    Selectable* released = pressed.Get();
    pressed = nullptr;
    if (released == nullptr)
        return;
    // Sent wherever the pointer is let go, so the control can leave its pressed state.
    released->OnPointerUp();
    // A click is a press and a release on the same control.
    if (SelectableOf(hit) == released)
        released->OnPointerClick();
}

void EventSystem::PointerScroll(Vector2 _screenPoint, float _steps)
{
    if (ScrollRect* view = ScrollRectOf(RaycastAll(_screenPoint)))
        view->OnScrollWheel(_steps);
}

void EventSystem::Navigate(Vector2 _direction)
{
    focusVisible = true;
    // Hides the static member of the same name: here it is the selected object.
    GameObject* current = selected.Get();
    Selectable* from = current != nullptr ? current->GetComponent<Selectable>() : nullptr;
    // A selection that is gone or disabled counts as none; this step then only picks a starting
    // control and does not move on from it.
    if (from == nullptr || !from->IsActiveAndEnabled())
    {
        GameObject* first = firstSelected.Get();
        if (first == nullptr)
        {
            // Falls back to the first interactable control of this world in the enabled list; with
            // none, the selection is cleared.
            const auto& all = Selectable::Enabled();
            const auto found = std::find_if(all.begin(), all.end(),
                                            [this](const Selectable* _s)
                                            { return _s->IsInteractable() && &_s->World() == &World(); });
            first = found != all.end() ? &(*found)->Owner() : nullptr;
        }
        SetSelectedGameObject(first);
        return;
    }
    from->OnMove(_direction);
}

void EventSystem::Submit()
{
    focusVisible = true;
    GameObject* current = selected.Get();
    if (Selectable* target = current != nullptr ? current->GetComponent<Selectable>() : nullptr)
        if (target->IsInteractable())
            target->OnSubmit();
}

} // namespace Runtime
