#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Color.h"
#include "runtime/ui/Image.h"

namespace Quorvel::Game::Tessik::UI
{

// Highlights a player's banner and shows their turn text during their turn. It is a behaviour of
// the player, so its events stop with the player's behaviours at the end of the round; its own
// per-frame check then switches the highlight off, since nobody is on turn once the round is decided.
class UIHUDPlayerTurnBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<Engine::PlayerController> playerController;
    Runtime::Ref<Runtime::Image> backgroundBanner;
    Runtime::Ref<Runtime::GameObject> turnText;
    Runtime::Color playerTurnColor{1, 1, 1, 1};

    UIHUDPlayerTurnBehaviour() { ReceiveUpdates(true); }

    void Init() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void HandleTurnStarted(Runtime::EventSender _sender, Engine::PlayerTurnStartedEventArgs& _args);
    void HandleTurnEnded(Runtime::EventSender _sender, Engine::PlayerTurnEndedEventArgs& _args);
    void Show(const Runtime::Color& _color, bool _turnText);

    Runtime::Color defaultColor{1, 1, 1, 1};
    bool shown = false;
    Runtime::EventHandler<Engine::PlayerTurnEndedEventArgs>* turnEndedEventHandlerToken = nullptr;
    Runtime::EventHandler<Engine::PlayerTurnStartedEventArgs>* turnStartedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
