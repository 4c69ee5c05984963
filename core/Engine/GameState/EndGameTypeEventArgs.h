#pragma once

#include "core/Engine/GameState/IEndGame.h"
#include "core/System/Events/MutableEventArgs.h"

#include <memory>
#include <utility>

namespace Quorvel::Core::Engine
{

// Reusable arguments that carry why a game ended. The reason is shared: the announcement, the
// ended command and the ended event all hand on the same object.
class EndGameTypeEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit EndGameTypeEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
    EndGameTypeEventArgs(CoreSystem::ObjectReference _owner, std::shared_ptr<const IEndGame> _endGame)
        : MutableEventArgs(_owner), endGame(std::move(_endGame))
    {
    }

    const std::shared_ptr<const IEndGame>& EndGame() const { return endGame; }
    void SetEndGameType(CoreSystem::ObjectReference _caller, std::shared_ptr<const IEndGame> _endGame)
    {
        CheckOwner(_caller);
        endGame = std::move(_endGame);
    }

private:
    std::shared_ptr<const IEndGame> endGame;
};

} // namespace Quorvel::Core::Engine
