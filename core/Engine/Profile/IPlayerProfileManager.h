#pragma once

#include "core/Engine/Profile/PlayerProfile.h"

#include <memory>

namespace Quorvel::Core::Engine
{

class PlayerProfileController;

// A player's local profile and the controller that announces it.
class IPlayerProfileManager
{
public:
    virtual ~IPlayerProfileManager() = default;

    // Null until a profile has been retrieved.
    virtual const std::shared_ptr<const Engine::PlayerProfile>& PlayerProfile() const = 0;
    virtual Engine::PlayerProfileController* PlayerProfileController() const = 0;
};

} // namespace Quorvel::Core::Engine
