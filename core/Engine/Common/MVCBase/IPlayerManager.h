#pragma once

#include <cstdint>

namespace Runtime
{
class GameObject;
}

namespace Quorvel::Core::Engine
{

class ControllerBase;
class IPlayerProfileManager;

// The manager at the top of a player's subtree: 1 for player one, 2 for player two, -1 for the computer.
class IPlayerManager
{
public:
    virtual ~IPlayerManager() = default;

    virtual std::int32_t ID() const = 0;
    virtual bool IsPlayerObject(const Runtime::GameObject* _gameObject) const = 0;
    virtual Runtime::GameObject* GetGameObject() const = 0;
    virtual ControllerBase* GetController() const = 0;
    virtual IPlayerProfileManager* PlayerProfileManager() const = 0;
};

} // namespace Quorvel::Core::Engine
