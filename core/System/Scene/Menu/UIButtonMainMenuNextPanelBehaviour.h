#pragma once

#include "core/System/Scene/Menu/UIButtonBehaviour.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"

namespace Quorvel::Core::UI
{

// Goes from one menu panel to the next: hides previousPanel, then shows nextPanel. Either may be
// left empty (a button that only opens a panel, or only closes one).
class UIButtonMainMenuNextPanelBehaviour : public UIButtonBehaviour
{
public:
    Runtime::Ref<Runtime::GameObject> previousPanel;
    Runtime::Ref<Runtime::GameObject> nextPanel;

    void DoOnClick() override
    {
        if (auto* panel = previousPanel.Get())
        {
            panel->SetActive(false);
        }
        if (auto* panel = nextPanel.Get())
        {
            panel->SetActive(true);
        }
    }

protected:
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override
    {
        _remap(previousPanel);
        _remap(nextPanel);
    }
};

} // namespace Quorvel::Core::UI
