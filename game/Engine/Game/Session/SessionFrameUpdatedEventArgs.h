#pragma once

#include "core/System/Events/EventArgs.h"
#include "game/Engine/Game/Session/SessionFrame.h"

#include <memory>
#include <utility>

namespace Quorvel::Game::Tessik::Engine
{

// Made new for every raise: the round that was just decided.
class SessionFrameUpdatedEventArgs : public Core::CoreSystem::EventArgs
{
public:
    explicit SessionFrameUpdatedEventArgs(std::shared_ptr<SessionFrame> _frame) : Frame(std::move(_frame)) {}

    std::shared_ptr<SessionFrame> Frame;
};

} // namespace Quorvel::Game::Tessik::Engine
