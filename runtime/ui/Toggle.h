#pragma once

#include "runtime/object/Ref.h"
#include "runtime/ui/ListenerList.h"
#include "runtime/ui/Selectable.h"

namespace Runtime
{

class ToggleGroup;

// An on/off control. Its graphic (a check mark) shows while it is on; listeners hear each change.
// In a group, switching one on switches the others off, and unless the group allows it the last
// one on cannot be switched off.
class Toggle : public Selectable
{
public:
    ListenerList<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void IsOn(bool _on) { Set(_on, true); }
    void SetIsOnWithoutNotify(bool _on) { Set(_on, false); }

    ToggleGroup* Group() const { return group.Get(); }
    void Group(ToggleGroup* _group);
    Graphic* CheckGraphic() const { return checkGraphic.Get(); }
    void CheckGraphic(Graphic* _graphic);

    void OnPointerClick() override { Flip(); }
    void OnSubmit() override { Flip(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const ReferenceRemap& _remap) override;

private:
    friend class ToggleGroup;

    void Flip();
    void Set(bool _on, bool _notify);
    void ShowCheck();

    Ref<ToggleGroup> group;
    Ref<Graphic> checkGraphic;
    bool isOn = false;
};

} // namespace Runtime
