/*
 * Polls the session's count-down each frame and lets the shared label step rewrite the text; while
 * no session or count-down exists, the label stays as it is.
 */
#include "game/UI/HUD/UIHUDSessionTimerBehaviour.h"

#include "game/Engine/Game/Session/SessionManager.h"
#include "game/UI/HUD/TimerLabel.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDSessionTimerBehaviour::Update()
{
    const auto* sessionManager = Engine::SessionManager::Instance();
    const auto* countDown = sessionManager ? sessionManager->SessionCountDown() : nullptr;
    if (countDown != nullptr)
    {
        TimerLabel::Show(timerText.Get(), countDown->Duration(), shownSeconds);
    }
}

} // namespace Quorvel::Game::Tessik::UI
