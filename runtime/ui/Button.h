#pragma once

#include "runtime/ui/ListenerList.h"
#include "runtime/ui/Selectable.h"

namespace Runtime
{

// A control that tells its listeners each time it is clicked or submitted while interactable.
class Button : public Selectable
{
public:
    ListenerList<> onClick;

    void OnPointerClick() override { Press(); }
    void OnSubmit() override { Press(); }

private:
    void Press();
};

} // namespace Runtime
