/*
 * Drives the lobby's local-network panel on top of the LanPlay that PhotonNetwork holds. Awake
 * wires the buttons; Start either shows the running host or begins listening for announced games,
 * and OnDestroy stops that listening. Update compares the revision of the hosted-games list with
 * the one last drawn and redraws the join buttons when they differ. Results and failures of
 * hosting and joining go through Status to one text label.
 */
#include "core/UI-Online/UIMultiplayerLanLobbyBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/object/GameObject.h"

#include <string>

namespace Quorvel::Core::UIOnline
{

using Online::Multiplayer::LanPlay;
using Online::Multiplayer::PhotonNetwork;
using Online::Multiplayer::RoomService::HostPort;

namespace
{

// Null while there is no PhotonNetwork. Callers ask again on each use instead of keeping the
// pointer.
LanPlay* Lan()
{
    auto* network = PhotonNetwork::Instance();
    return network == nullptr ? nullptr : &network->Lan();
}

// A host's name as a button shows it: at most 20 code points (a beacon may carry 64 bytes).
std::string ShortName(const std::string& _name)
{
    constexpr std::size_t MaxCodePoints = 20;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < _name.size(); ++i)
    {
        // In UTF-8 the bytes 0x80 to 0xBF continue a code point, so only the others are counted
        // and the cut never splits a character.
        const bool startsCodePoint = (static_cast<unsigned char>(_name[i]) & 0xC0) != 0x80;
        // The count is compared before it is raised, so the test holds at the start of the 21st
        // code point. With 21 ASCII letters that is i = 20, giving the first 20 and "..."; a name
        // of exactly 20 comes back whole.
        if (startsCodePoint && codePoints++ == MaxCodePoints)
        {
            return _name.substr(0, i) + "...";
        }
    }
    return _name;
}

// The machine may have several networks; the first two addresses tell the player enough.
constexpr std::size_t ShownAddresses = 2;

} // namespace

void UIMultiplayerLanLobbyBehaviour::Awake()
{
    if (auto* button = hostButton.Get())
    {
        button->onClick.AddListener([this] { Host(); });
    }
    if (auto* button = joinButton.Get())
    {
        button->onClick.AddListener([this] { JoinTypedAddress(); });
    }
    for (std::size_t i = 0; i < hostedGameButtons.size(); ++i)
    {
        if (auto* button = hostedGameButtons[i].Get())
        {
            // The index is captured by value, so each button keeps its own position in the list.
            button->onClick.AddListener([this, i] { JoinHostedGame(i); });
        }
    }
}

void UIMultiplayerLanLobbyBehaviour::Start()
{
    // Drawn before the null check, so that the game buttons are hidden even when there is no
    // LanPlay.
    ShowHostedGames();
    LanPlay* lan = Lan();
    if (lan == nullptr)
    {
        return;
    }
    // Hosting may already be running when this lobby opens; then its addresses are shown and no
    // listening is started.
    if (lan->IsHosting())
    {
        ShowHosting();
    }
    else if (auto failure = lan->ListenForHostedGames())
    {
        Status(*failure, true);
    }
}

void UIMultiplayerLanLobbyBehaviour::OnDestroy()
{
    // The next lobby listens again; the game scenes need no beacons.
    if (LanPlay* lan = Lan())
    {
        lan->StopListening();
    }
}

void UIMultiplayerLanLobbyBehaviour::Update()
{
    const LanPlay* lan = Lan();
    // ShowHostedGames stores the revision it drew, so an unchanged list costs only this comparison
    // per update.
    if (lan != nullptr && lan->HostedGames().Revision() != shownRevision)
    {
        ShowHostedGames();
    }
}

void UIMultiplayerLanLobbyBehaviour::Host()
{
    LanPlay* lan = Lan();
    if (lan == nullptr)
    {
        return;
    }
    if (auto failure = lan->Host())
    {
        Status(*failure, true);
        return;
    }
    ShowHosting();
    ShowHostedGames();
}

void UIMultiplayerLanLobbyBehaviour::JoinTypedAddress()
{
    LanPlay* lan = Lan();
    const auto* field = addressField.Get();
    if (lan == nullptr || field == nullptr)
    {
        return;
    }
    // The listen port is the default for an address typed without one.
    const auto address = HostPort::Parse(field->Text(), lan->settings.listen.port);
    if (!address)
    {
        Status("Type the host's address, as 192.168.1.5 or 192.168.1.5:5056", true);
        return;
    }
    lan->Join(*address);
    Status("Joining " + address->ToString() + "...");
    // Reverses the disabling done by ShowHosting, so the player can choose to host again.
    if (auto* button = hostButton.Get())
    {
        button->Interactable(true);
    }
}

void UIMultiplayerLanLobbyBehaviour::JoinHostedGame(std::size_t _index)
{
    LanPlay* lan = Lan();
    // The list can change between drawing and pressing, so the index is checked against the list
    // as it is now.
    if (lan == nullptr || _index >= lan->HostedGames().Games().size())
    {
        return;
    }
    // A copy, so the name and address used below stay valid whatever Join does to the list.
    const auto game = lan->HostedGames().Games()[_index];
    lan->Join(game.address);
    Status("Joining " + ShortName(game.hostName) + " at " + game.address.ToString() + "...");
}

// Needs a LanPlay: the pointer is not tested here, so callers check it first.
void UIMultiplayerLanLobbyBehaviour::ShowHosting()
{
    const LanPlay* lan = Lan();
    std::string addresses;
    const auto hosting = lan->HostingAddresses();
    for (std::size_t i = 0; i < hosting.size() && i < ShownAddresses; ++i)
    {
        // With three addresses A, B and C, the text reads "A or B".
        addresses += (i == 0 ? "" : " or ") + hosting[i].ToString();
    }
    Status("Hosting: the other player joins " + addresses);
    if (auto* button = hostButton.Get())
    {
        button->Interactable(false);
    }
}

void UIMultiplayerLanLobbyBehaviour::ShowHostedGames()
{
    const LanPlay* lan = Lan();
    // Stands in for the list when there is no LanPlay, so the loop hides all the buttons.
    static const std::vector<Online::Multiplayer::RoomService::HostedGame> none;
    const auto& games = lan == nullptr ? none : lan->HostedGames().Games();
    shownRevision = lan == nullptr ? 0 : lan->HostedGames().Revision();
    for (std::size_t i = 0; i < hostedGameButtons.size(); ++i)
    {
        Runtime::Button* button = hostedGameButtons[i].Get();
        if (button == nullptr)
        {
            continue;
        }
        // With three buttons and one game, button 0 is shown and buttons 1 and 2 are hidden.
        button->Owner().SetActive(i < games.size());
        if (i < games.size())
        {
            if (auto* label = button->Owner().GetComponentInChildren<Runtime::TextLabel>())
            {
                label->Text("Join " + ShortName(games[i].hostName) + " at " + games[i].address.ToString());
            }
        }
    }
}

void UIMultiplayerLanLobbyBehaviour::Status(std::string_view _text, bool _failed)
{
    if (auto* label = lanStatusText.Get())
    {
        label->Text(std::string(_text));
        // Set on every call, so a normal message after a failure does not keep the failure colour.
        label->Color(_failed ? failedColor : statusColor);
    }
}

} // namespace Quorvel::Core::UIOnline
