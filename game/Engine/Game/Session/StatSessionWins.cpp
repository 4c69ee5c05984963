/*
 * Keeps a player's win count for the session. Each announced round makes it recount the config's
 * frames instead of adding one, so wins recorded in earlier scenes of the session are included.
 */
#include "game/Engine/Game/Session/StatSessionWins.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "game/Engine/Game/Session/SessionController.h"
#include "game/Engine/Game/Session/SessionManager.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

void StatSessionWins::Awake()
{
    StatKind::Awake();
    IsReady(false);
    if (auto* controller = SessionController::Instance())
    {
        frameUpdateEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->FrameUpdateEvent, this, &StatSessionWins::HandleFrameUpdated);
    }
}

void StatSessionWins::HandleFrameUpdated(Runtime::EventSender, SessionFrameUpdatedEventArgs&)
{
    const auto* sessionManager = SessionManager::Instance();
    const auto* player = playerController.Get();
    if (sessionManager == nullptr || sessionManager->Config() == nullptr || player == nullptr ||
        player->PlayerManager() == nullptr)
    {
        return;
    }
    const auto id = player->PlayerManager()->ID();
    const auto& frames = sessionManager->Config()->Frames();
    // Undecided frames have no Stats and are passed over. With player id 0 and frames won by 0, -1
    // and 0 plus an undecided one, the value is 2.
    Value(static_cast<int>(std::count_if(frames.begin(), frames.end(),
                                         [id](const auto& _frame)
                                         { return _frame->Stats && _frame->Stats->PlayerId == id; })));
    IsReady(true);
}

} // namespace Quorvel::Game::Tessik::Engine
