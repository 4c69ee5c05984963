/*
 * Holds the registered toggles and enforces their exclusivity. A toggle that turns on calls
 * NotifyToggleOn, which switches the others off; the rule against switching off the last one is
 * checked in Toggle::Set.
 */
#include "runtime/ui/ToggleGroup.h"

#include "runtime/ui/Toggle.h"

#include <algorithm>

namespace Runtime
{

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* _toggle) { return _toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(toggles.begin(), toggles.end(), std::back_inserter(on),
                 [](const Toggle* _toggle) { return _toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool _notify)
{
    const bool allowed = allowSwitchOff;
    // Toggle::Set refuses to switch off the last toggle unless this is allowed, so the rule is
    // lifted for the loop and restored afterwards.
    allowSwitchOff = true;
    // Listeners may register or unregister toggles, so the loop runs over a copy.
    for (Toggle* toggle : std::vector<Toggle*>(toggles))
        toggle->Set(false, _notify);
    allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& _toggle)
{
    if (std::find(toggles.begin(), toggles.end(), &_toggle) == toggles.end())
        toggles.push_back(&_toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& _toggle)
{
    std::erase(toggles, &_toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& _toggle, bool _notify)
{
    // Listeners may change the group, so switch off a snapshot of the others.
    for (Toggle* other : std::vector<Toggle*>(toggles))
        if (other != &_toggle && other->IsOn())
        {
            // Written directly instead of through Set, so the switching-off rule is not consulted.
            other->isOn = false;
            other->ShowCheck();
            if (_notify)
                other->onValueChanged.Invoke(false);
        }
}

void ToggleGroup::Start()
{
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty())
        toggles.front()->IsOn(true);
}

} // namespace Runtime
