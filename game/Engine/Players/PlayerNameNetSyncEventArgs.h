#pragma once

#include "core/System/Events/EventArgs.h"

#include <string>

namespace Quorvel::Game::Tessik::Engine
{

// The player's name as it arrived from the network; built new for each raise.
class PlayerNameNetSyncEventArgs : public Core::CoreSystem::EventArgs
{
public:
    explicit PlayerNameNetSyncEventArgs(std::string _name) : Name(std::move(_name)) {}

    std::string Name;
};

} // namespace Quorvel::Game::Tessik::Engine
