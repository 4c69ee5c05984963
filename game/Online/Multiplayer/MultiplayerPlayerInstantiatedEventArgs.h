#pragma once

#include "core/System/Events/EventArgs.h"
#include "runtime/object/Ref.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
}

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// A networked player object was created on this device and bound to a local player.
class MultiplayerPlayerInstantiatedEventArgs : public Core::CoreSystem::EventArgs
{
public:
    MultiplayerPlayerInstantiatedEventArgs(Runtime::Ref<Engine::PlayerController> _player,
                                           std::int32_t _photonViewId)
        : player(_player), photonViewId(_photonViewId)
    {
    }

    Engine::PlayerController* Player() const { return player.Get(); }
    std::int32_t PhotonViewId() const { return photonViewId; }

private:
    Runtime::Ref<Engine::PlayerController> player;
    std::int32_t photonViewId;
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
