#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"

namespace Quorvel::Core::UI
{

// The plain menu buttons' common step: at creation, find the button on the same scene object and
// call DoOnClick on each of its clicks.
class UIButtonBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::Button> button;

    virtual void DoOnClick() = 0;

protected:
    void Awake() override
    {
        button = GetComponent<Runtime::Button>();
        if (button)
        {
            button->onClick.AddListener([this] { DoOnClick(); });
        }
    }
};

} // namespace Quorvel::Core::UI
