#pragma once

#include "runtime/object/Component.h"

#include <vector>

namespace Runtime
{

class Toggle;

// Keeps at most one of its toggles on, and, unless switching off is allowed, exactly one.
class ToggleGroup : public Component
{
public:
    ToggleGroup() = default;
    // A copy starts with no toggles: the copied toggles register with it themselves.
    ToggleGroup(const ToggleGroup& _other) : Component(_other), allowSwitchOff(_other.allowSwitchOff) {}

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void AllowSwitchOff(bool _allow) { allowSwitchOff = _allow; }

    bool AnyTogglesOn() const;
    // The toggles that are on (one at most, unless they were set without the group).
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles; }
    void SetAllTogglesOff(bool _notify = true);

    // Called by toggles.
    void RegisterToggle(Toggle& _toggle);
    void UnregisterToggle(Toggle& _toggle);
    void NotifyToggleOn(Toggle& _toggle, bool _notify);

protected:
    // Without switching off allowed, a group that starts with none on switches its first one on.
    void Start() override;

private:
    std::vector<Toggle*> toggles;
    bool allowSwitchOff = false;
};

} // namespace Runtime
