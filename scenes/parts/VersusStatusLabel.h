#pragma once

#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <string>

namespace Quorvel::Game::Tessik::Engine
{
class IGamePhase;
class PlayerController;
} // namespace Quorvel::Game::Tessik::Engine

namespace Quorvel::Game::Tessik::Scenes
{

// A plain line of text that says whose turn it is, in which phase and with how much time left, and,
// once the round is over, who won and how. It stands in for the in-game HUD.
class VersusStatusLabel : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::TextLabel> label;

    VersusStatusLabel() : gameStateEndedHandler(*this) { ReceiveUpdates(true); }
    VersusStatusLabel(const VersusStatusLabel&) = delete;

    const std::string& Text() const { return text; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    class GameStateEndedHandler : public Runtime::EventHandler<Core::Engine::GameStateEndedEventArgs>
    {
    public:
        explicit GameStateEndedHandler(VersusStatusLabel& _label) : statusLabel(_label) {}
        void Invoke(Runtime::EventSender, Core::Engine::GameStateEndedEventArgs& _args) override
        {
            statusLabel.ShowResult(_args);
        }

    private:
        VersusStatusLabel& statusLabel;
    };

    void ShowResult(const Core::Engine::GameStateEndedEventArgs& _args);
    void Show(std::string _text);

    GameStateEndedHandler gameStateEndedHandler;
    bool isSubscribed = false;
    bool hasResult = false;
    std::string text;
    const Engine::PlayerController* shownPlayer = nullptr;
    const Engine::IGamePhase* shownPhase = nullptr;
    int shownSeconds = -1;
};

} // namespace Quorvel::Game::Tessik::Scenes
