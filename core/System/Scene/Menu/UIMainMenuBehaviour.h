#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <vector>

namespace Quorvel::Core::UI
{

// Opens a menu on its default panel: at the first frame shows defaultPanel, then hides the others.
class UIMainMenuBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::GameObject> defaultPanel;
    std::vector<Runtime::Ref<Runtime::GameObject>> panels;

protected:
    void Start() override
    {
        if (auto* panel = defaultPanel.Get())
        {
            panel->SetActive(true);
        }
        for (auto& panel : panels)
        {
            if (panel)
            {
                panel->SetActive(false);
            }
        }
    }
};

} // namespace Quorvel::Core::UI
