/*
 * Keeps an on/off value in step with its check graphic and its group. Clicks, submits and setters
 * end in Set, which applies the group's rule, switches the others off through the group, and then
 * updates the check and notifies. Membership follows enabling and disabling.
 */
#include "runtime/ui/Toggle.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/ToggleGroup.h"

namespace Runtime
{

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* current = group.Get())
        current->RegisterToggle(*this);
    ShowCheck();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* current = group.Get())
        current->UnregisterToggle(*this);
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* current = group.Get())
        current->UnregisterToggle(*this);
}

void Toggle::RemapReferences(const ReferenceRemap& _remap)
{
    Selectable::RemapReferences(_remap);
    _remap(group);
    _remap(checkGraphic);
}

void Toggle::Group(ToggleGroup* _group)
{
    if (ToggleGroup* previous = group.Get())
        previous->UnregisterToggle(*this);
    // The old group has been left by now; an inactive toggle joins the new one later, in OnEnable.
    group = _group;
    if (_group != nullptr && IsActiveAndEnabled())
    {
        _group->RegisterToggle(*this);
        // A toggle that arrives already on takes over, and the group switches its other toggles
        // off.
        if (isOn)
            _group->NotifyToggleOn(*this, true);
    }
}

void Toggle::CheckGraphic(Graphic* _graphic)
{
    checkGraphic = _graphic;
    ShowCheck();
}

void Toggle::Flip()
{
    if (IsInteractable())
        IsOn(!isOn);
}

void Toggle::Set(bool _on, bool _notify)
{
    if (isOn == _on)
        return;
    ToggleGroup* current = group.Get();
    // The group's rules hold only while both it and this toggle are active.
    const bool grouped = current != nullptr && current->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group that does not allow switching off stays on.
    if (grouped && !_on && !current->AllowSwitchOff() && current->ActiveToggles().size() <= 1)
        return;
    // Stored before the group is told, so listeners of the toggles being switched off already see
    // this one on.
    isOn = _on;
    if (grouped && isOn)
        current->NotifyToggleOn(*this, _notify);
    ShowCheck();
    if (_notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::ShowCheck()
{
    if (Graphic* check = checkGraphic.Get())
        check->Enabled(isOn);
}

} // namespace Runtime
