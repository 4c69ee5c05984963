#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Color.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/TextLabel.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Quorvel::Core::UIOnline
{

// The lobby's local-network play (the run's `LanPlay`): "Host on this computer" runs the room service
// in this game and shows where the other machine joins; an address typed in the field joins that
// machine's game; the games the beacons announce get a button each, one press to join.
class UIMultiplayerLanLobbyBehaviour : public Runtime::Component
{
public:
    UIMultiplayerLanLobbyBehaviour() { ReceiveUpdates(true); }

    // Set in the scene.
    Runtime::Ref<Runtime::Button> hostButton;
    Runtime::Ref<Runtime::InputField> addressField;
    Runtime::Ref<Runtime::Button> joinButton;
    Runtime::Ref<Runtime::TextLabel> lanStatusText;
    // As many as the screen shows; the games beyond them are not offered.
    std::vector<Runtime::Ref<Runtime::Button>> hostedGameButtons;
    Runtime::Color statusColor{1, 1, 1, 1};
    Runtime::Color failedColor{1, 0, 0, 1};

    void Host();
    // The typed HOST:PORT (or HOST, on the port games are hosted on).
    void JoinTypedAddress();
    void JoinHostedGame(std::size_t _index);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHosting();
    void ShowHostedGames();
    void Status(std::string_view _text, bool _failed = false);

    std::uint64_t shownRevision = 0;
};

} // namespace Quorvel::Core::UIOnline
