#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <vector>

namespace Quorvel::Game::Tessik::UI
{

// Switches on the menus of a scene at creation, so panels saved hidden still run their own
// creation steps (many hide themselves again at their first frame).
class UIGameMenuManager : public Core::Engine::ManagerBase
{
public:
    std::vector<Runtime::Ref<Runtime::GameObject>> menus;

protected:
    void Awake() override
    {
        ManagerBase::Awake();
        for (auto& menu : menus)
        {
            if (menu)
            {
                menu->SetActive(true);
            }
        }
    }
};

} // namespace Quorvel::Game::Tessik::UI
