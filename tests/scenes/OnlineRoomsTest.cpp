// The create-room and join-room buttons of the OnlineRooms screen, on an in-process room service.
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/UI-Online/UIMultiplayerLobbyCreateRoomBehaviour.h"
#include "core/UI-Online/UIMultiplayerLobbyJoinRoomBehaviour.h"
#include "core/UI-Online/UIMultiplayerMenuButtonEnterFlowBehaviour.h"
#include "runtime/ui/TextLabel.h"
#include "scenes/OnlineScenes.h"
#include "tests/core/Online/Multiplayer/RoomTestPeer.h"
#include "tests/scenes/HeadlessPlayFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Online::Multiplayer::PhotonManager;
using Core::Online::Multiplayer::PhotonNetwork;

// Runs the room screens against a room service inside the test process. No test is logged in at
// the start: RetrieveProfile has to be called, and frames have to run, before the buttons can be
// used.
class OnlineRoomsTest : public HeadlessPlayFixture
{
protected:
    explicit OnlineRoomsTest(const char* _firstScene = OnlineRoomsSceneName) : HeadlessPlayFixture(300)
    {
        // The client is installed before the scene is loaded, so that the screen's objects find it
        // from their first frame.
        Core::Tests::InstallRoomClient(host);
        world.Scenes().LoadScene(_firstScene);
        world.Scenes().ApplyPendingLoad();
        // Looked up only once the pending load is applied. Both pointers belong to that scene:
        // they are null if it has no such object and must not be used after another scene has
        // replaced it.
        create = world.FindObjectOfType<Core::UIOnline::UIMultiplayerLobbyCreateRoomBehaviour>();
        join = world.FindObjectOfType<Core::UIOnline::UIMultiplayerLobbyJoinRoomBehaviour>();
        Frames(1);
    }

    // Player one's profile arrives (the tests run without a backend for the sign-in).
    static void RetrieveProfile() { Core::Tests::AnnounceProfile("Alice"); }
    // The body runs before the members are destroyed, so the client is gone before the host it
    // talks to.
    ~OnlineRoomsTest() override { PhotonNetwork::Uninstall(); }

    static std::string LabelOf(const Runtime::Button& _button)
    {
        // The text sits on a child object of the button, which must exist.
        return _button.Owner().GetComponentInChildren<Runtime::TextLabel>()->Text();
    }

    Core::Tests::LocalRoomHost host;
    Core::UIOnline::UIMultiplayerLobbyCreateRoomBehaviour* create = nullptr;
    Core::UIOnline::UIMultiplayerLobbyJoinRoomBehaviour* join = nullptr;
};

TEST_F(OnlineRoomsTest, TheButtonsWaitForTheLogInThenMarkTheRoomInGreen)
{
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(create->createRoomButton->Interactable()) << "not logged in yet";
    RetrieveProfile();
    // The log-in takes several frames of messages between client and service, hence a wait and not
    // a direct check.
    ASSERT_TRUE(RunUntil([&] { return create->createRoomButton->Interactable(); }));
    EXPECT_TRUE(join->joinRoomButton->Interactable());

    create->roomNameField->Text("table");
    create->DoOnClick();
    // The text changes within the click itself, before a frame has run and before the service can
    // have answered.
    EXPECT_EQ(LabelOf(*create->createRoomButton), "Creating...");
    ASSERT_TRUE(RunUntil([&] { return LabelOf(*create->createRoomButton) == "Created"; }));
    EXPECT_EQ(PhotonNetwork::Client()->CurrentRoom()->name, "table");
    // Creating a room also enters it, so both buttons are finished: neither can be pressed, both
    // are green and the join button reads "Joined" although it was not clicked.
    for (const Runtime::Button* button : {create->createRoomButton.Get(), join->joinRoomButton.Get()})
    {
        EXPECT_FALSE(button->Interactable());
        // A button that is not interactable is drawn in its disabled colour, so that is where the
        // green has to be set.
        EXPECT_EQ(button->Colors().disabledColor, (Runtime::Color{0, 1, 0.2598448f, 1}));
    }
    EXPECT_EQ(LabelOf(*join->joinRoomButton), "Joined");
}

TEST_F(OnlineRoomsTest, AJoinThatFailsLeavesTheButtonJoiningAndPressable)
{
    RetrieveProfile();
    ASSERT_TRUE(RunUntil([&] { return join->joinRoomButton->Interactable(); }));
    join->roomNameField->Text("nowhere");
    join->DoOnClick();
    // The condition is never true, so this simply runs 30 frames, time for the refusal to arrive;
    // the result is false by design and not looked at.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(LabelOf(*join->joinRoomButton), "Joining...");
    // The button stays pressable, so the player can try again with another name.
    EXPECT_TRUE(join->joinRoomButton->Interactable());
    EXPECT_FALSE(PhotonManager::Instance()->IsInARoom());
}

// Starts in the lobby instead, where create and join need not exist; the test finds its own
// objects.
class OnlineRoomsFromTheLobbyTest : public OnlineRoomsTest
{
protected:
    OnlineRoomsFromTheLobbyTest() : OnlineRoomsTest("OnlineLobby") {}
};

TEST_F(OnlineRoomsFromTheLobbyTest, TheLobbysRoomsButtonLeavesTheAutomaticRoomAndMakesTheRoomsScreenTheLobby)
{
    RetrieveProfile();
    // No button was clicked: in the lobby the log-in alone leads into a room.
    ASSERT_TRUE(RunUntil([&] { return PhotonNetwork::Client()->InRoom(); }));
    auto* rooms = world.FindObjectOfType<Core::UIOnline::UIMultiplayerMenuButtonEnterFlowBehaviour>();
    ASSERT_NE(rooms, nullptr);
    rooms->DoOnClick();
    // The button's work spans several frames, as the room has to be left before the other screen
    // is up.
    ASSERT_TRUE(RunUntil([&] { return world.Scenes().ActiveScene().name == OnlineRoomsSceneName; }));
    // From here on the lobby's objects are gone, so the manager is asked for anew and the join
    // button is found again in the new scene.
    ASSERT_NE(PhotonManager::Instance(), nullptr);
    EXPECT_EQ(PhotonManager::Instance()->LobbySceneName(), OnlineRoomsSceneName);
    // Logged in again, in no room: the player names one.
    join = world.FindObjectOfType<Core::UIOnline::UIMultiplayerLobbyJoinRoomBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return join->joinRoomButton->Interactable(); }));
    // Being logged in must not put the player into a room here, unlike in the lobby.
    EXPECT_FALSE(PhotonNetwork::Client()->InRoom());
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
