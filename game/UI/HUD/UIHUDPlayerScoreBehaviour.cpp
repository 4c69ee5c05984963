/*
 * Derives a player's wins from the session's frames instead of keeping a tally, so there is no
 * count to reset when the session changes.
 */
#include "game/UI/HUD/UIHUDPlayerScoreBehaviour.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "game/Engine/Game/Session/SessionManager.h"
#include "runtime/object/GameObject.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::UI
{

void UIHUDPlayerScoreBehaviour::Update()
{
    const auto* player = playerController.Get();
    const auto* sessionManager = Engine::SessionManager::Instance();
    if (!scoreValueText || player == nullptr || !player->Owner().ActiveInHierarchy() ||
        player->PlayerManager() == nullptr || sessionManager == nullptr ||
        sessionManager->Config() == nullptr)
    {
        return;
    }
    const auto id = player->PlayerManager()->ID();
    const auto& frames = sessionManager->Config()->Frames();
    // A frame without Stats counts for nobody: with winners 1, none, 2, 1, the player with id 1
    // gets 2.
    const auto wins =
        std::count_if(frames.begin(), frames.end(),
                      [id](const auto& _frame) { return _frame->Stats && _frame->Stats->PlayerId == id; });
    // No count equals the initial -1, so a first result of 0 is written too.
    if (wins != shownWins)
    {
        shownWins = wins;
        scoreValueText->Text(std::to_string(wins));
    }
}

} // namespace Quorvel::Game::Tessik::UI
