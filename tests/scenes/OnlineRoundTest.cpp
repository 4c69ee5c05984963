// A networked round on this device against a second device driven through the bare room client, on an
// in-process room service: the ready handshake, presses both ways, and what a hostile peer's calls get.
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/UI-Online/UIMultiplayerMenuButtonLoadGameSceneBehaviour.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"
#include "game/Online/Multiplayer/EndGameBoardsDifferModel.h"
#include "game/Online/Multiplayer/MultiplayerPlayersTurnManager.h"
#include "game/Online/Multiplayer/NetworkBoardDigest.h"
#include "runtime/log/LogCapture.h"
#include "scenes/GameModes.h"
#include "scenes/parts/RoomServiceRoot.h"
#include "scenes/parts/SceneParts.h"
#include "tests/core/Online/Multiplayer/RoomTestPeer.h"
#include "tests/scenes/HeadlessPlayFixture.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

namespace RoomService = Core::Online::Multiplayer::RoomService;
using Core::Online::Multiplayer::PhotonNetwork;
using Core::Tests::RoomTestPeer;
using RoomService::Argument;
using RoomService::RpcTarget;

constexpr const char* RoomName = "table";
// The constructor puts this scene in the play list, and the Play Again tests expect the room to
// load it.
constexpr const char* PlayListScene = "Online3x3";

// This device and a peer in one room, then the networked round on this device. The room's creator is
// its master: this device when _deviceIsMaster, else the peer.
class OnlineRoundTest : public HeadlessPlayFixture
{
protected:
    // Brings both clients into the room before it composes the scene. The turn clock stays off
    // unless _turnTime is set, so a long wait costs no player the turn.
    explicit OnlineRoundTest(bool _deviceIsMaster = true, bool _turnTime = false) : HeadlessPlayFixture(600)
    {
        Core::Tests::InstallRoomClient(host);
        RoomService::RoomClient& client = Client();
        client.NickName("Alice");
        client.GameVersion(peer.client.GameVersion());
        client.Connect();
        peer.client.Connect();
        ServiceUntil([&] { return client.IsConnectedAndReady() && peer.client.IsConnectedAndReady(); });
        RoomService::RoomOptions options;
        options.maxPlayers = 2;
        RoomService::RoomClient& creator = _deviceIsMaster ? client : peer.client;
        RoomService::RoomClient& joiner = _deviceIsMaster ? peer.client : client;
        creator.CreateRoom(RoomName, options);
        ServiceUntil([&] { return creator.InRoom(); });
        joiner.JoinRoom(RoomName);
        // The joiner can be in the room before the creator has heard of it, so the creator's own
        // player count is awaited too.
        ServiceUntil([&] { return joiner.InRoom() && creator.CurrentRoom()->PlayerCount() == 2; });

        // Lives until the constructor returns, so the engine, the room service and the round are
        // all composed before the batch closes.
        const Runtime::World::AwakeBatch batch(world);
        ComposedScene scene = AddEngineRoot(world, SystemSetUp::Game);
        AddOnlineRoot(scene);
        Core::Online::Multiplayer::PhotonConfig config;
        config.PlayList = {PlayListScene};
        AddRoomServiceRoot(scene, config);
        VersusSceneSettings round = VersusSettings(3, 3, 3, 2.0f);
        round.startingPlayerIndex = 0;
        round.gameSettings.enablePlayerTurnTime = _turnTime;
        AddRound(scene, round, {Seat{SeatKind::Network, {}}, Seat{SeatKind::Network, {}}});
        AddOnlineGameOverPanel(scene, PlayListScene);
        seats = scene.seats;
    }
    // Runs before host and peer are destroyed, so the process-wide client is uninstalled while its
    // host still exists.
    ~OnlineRoundTest() override { PhotonNetwork::Uninstall(); }

    static RoomService::RoomClient& Client() { return *PhotonNetwork::Client(); }

    // Before the scene exists nobody services the device's client but the test.
    void ServiceUntil(const std::function<bool()>& _done)
    {
        // At most 100 passes, with the condition tested before each pass and once more at the end.
        // Both clients are serviced because a join needs work on both sides. A failed assertion
        // leaves this helper, not the constructor that called it.
        for (int i = 0; i < 100 && !_done(); ++i)
        {
            Client().Service();
            peer.client.Service();
        }
        ASSERT_TRUE(_done());
    }

    // The peer has no scene to service it, so its client is serviced inside the condition that
    // RunUntil polls, before _done looks at what arrived. A condition that is always false turns
    // the call into a plain wait of RunUntil's full length.
    bool RunWithPeerUntil(const std::function<bool()>& _done)
    {
        return RunUntil(
            [&]
            {
                peer.client.Service();
                return _done();
            });
    }

    // The peer creates its networked player and, once it has seen this device's, reports ready.
    void JoinAsPeer()
    {
        ASSERT_TRUE(RunWithPeerUntil([&] { return !peer.instantiated.empty(); }));
        deviceView = peer.instantiated.front().viewId;
        peerView = peer.client.Instantiate(NetworkPlayerPrefabName, {});
        ASSERT_NE(peerView, 0);
        // A peer that is master has nobody to report to; StartAsMaster then waits for this
        // device's report instead.
        if (!peer.client.IsMasterClient())
        {
            peer.client.Rpc(TurnCycleViewId, "NotifyClientReady", RpcTarget::MasterClient);
        }
    }

    // Searches all calls since the list was last cleared, so an earlier call of the same name
    // counts too.
    bool PeerReceived(std::string_view _method) const
    {
        return std::ranges::any_of(peer.calls, [&](const auto& _call) { return _call.method == _method; });
    }

    // Runs no frame, so the caller decides when the call is handled. MasterEndsTurn needs this to
    // end a turn while the piece still slides.
    void PeerSends(std::int32_t _view, std::string_view _method, RpcTarget _target,
                   const std::vector<Argument>& _arguments = {})
    {
        peer.client.Rpc(_view, _method, _target, _arguments);
    }
    void PeerCalls(std::int32_t _view, std::string_view _method, RpcTarget _target,
                   const std::vector<Argument>& _arguments = {})
    {
        PeerSends(_view, _method, _target, _arguments);
        RunWithPeerUntil([] { return false; }); // a few frames for it to arrive and be handled
    }

    // The point's place in the tile list, which is what SelectedTile carries. The cast holds for
    // lists of up to 255 points; a point outside the list would yield the list's size.
    std::uint8_t TileIndex(Cell _cell) const
    {
        const auto& list = Engine::LevelPropsTilesManager::Instance()->TileList();
        return static_cast<std::uint8_t>(std::ranges::find(list, &Point(_cell)) - list.begin());
    }

    // The point of each piece, seat by seat and in piece order. The order is fixed, so two results
    // are equal exactly when no piece has changed its point.
    std::vector<const Engine::LevelPropsTileData*> Board() const
    {
        std::vector<const Engine::LevelPropsTileData*> board;
        for (const auto* seat : seats)
            for (const auto& piece : seat->MetaData()->GamePieces)
                board.push_back(piece->MetaData()->TileData);
        return board;
    }

    Core::Tests::LocalRoomHost host;
    RoomTestPeer peer{host, "Bob"};
    // seats[0] is this device's player and seats[1] the peer's, whichever of them is master.
    std::array<Engine::PlayerController*, 2> seats{};
    // View ids of the two players, 0 until JoinAsPeer has filled them in.
    std::int32_t deviceView = 0;
    std::int32_t peerView = 0;
};

TEST_F(OnlineRoundTest, TheMasterStartsTheRoundAndPressesAreReplayedOnTheOtherDeviceByIndex)
{
    JoinAsPeer();
    ASSERT_TRUE(RunWithPeerUntil([&] { return PeerReceived("NetworkStartTurn"); }));
    // The first phase names the starting player; the handshake then starts the round.
    EXPECT_EQ(peer.Methods(), (std::vector<std::string>{"SetStartingPlayerIndex", "AllNetworkPlayersReady",
                                                        "NetworkSetActivePlayerIndex",
                                                        "SetStartingPlayerIndex", "NetworkStartTurn"}));
    // calls[2] is NetworkSetActivePlayerIndex. Its argument is the player's view id, not the seat
    // index 0 that the name suggests.
    EXPECT_EQ(std::get<std::int32_t>(peer.calls[2].arguments.at(0)), deviceView);
    EXPECT_EQ(seats[1]->MetaData()->PlayerName(), "Bob");
    ASSERT_EQ(ActivePlayer(), seats[0]);
    // Drops the five calls of the handshake, so the indexes below count from the press: 0
    // SelectGamePiece, 1 SelectedTile, 2 NetworkEndTurn.
    peer.calls.clear();

    // This device's press on the screen: pressed here, and sent by index.
    Engine::PlayerPropsGamePieceController& piece = SparePiece(*seats[0]);
    PressAt(PiecePosition(piece));
    PressAt(PointPosition({1, -1, 0}));
    ASSERT_TRUE(RunWithPeerUntil([&] { return ActivePlayer() == seats[1]; }));
    ASSERT_TRUE(RunWithPeerUntil([&] { return PeerReceived("NetworkEndTurn"); }));
    EXPECT_EQ(peer.Methods(),
              (std::vector<std::string>{"SelectGamePiece", "SelectedTile", "NetworkEndTurn"}));
    // The press travels as a one-byte index into the tile list, while the end of the turn carries
    // the cell itself as a vector, here (1, -1, 0).
    EXPECT_EQ(std::get<std::uint8_t>(peer.calls[1].arguments.at(0)), TileIndex({1, -1, 0}));
    EXPECT_EQ(std::get<std::int32_t>(peer.calls[2].arguments.at(0)), deviceView);
    EXPECT_EQ(std::get<RoomService::Vector3>(peer.calls[2].arguments.at(2)),
              (RoomService::Vector3{1, -1, 0}));

    // The other device's press, replayed here on its copy of that player.
    PeerCalls(peerView, "SelectGamePiece", RpcTarget::Others, {std::uint8_t{2}});
    PeerCalls(peerView, "SelectedTile", RpcTarget::Others, {TileIndex({0, 0, 0})});
    // The peer sends no NetworkEndTurn: as master, this device ends the turn itself after
    // replaying the two presses.
    ASSERT_TRUE(RunWithPeerUntil([&] { return ActivePlayer() == seats[0]; }));
    EXPECT_EQ(seats[1]->MetaData()->GamePieces[2]->MetaData()->TileData, &Point({0, 0, 0}));
}

TEST_F(OnlineRoundTest, AHostilePeerMovesNoPieceAndEndsNoTurnNorTheRound)
{
    JoinAsPeer();
    ASSERT_TRUE(RunWithPeerUntil([&] { return PeerReceived("NetworkStartTurn"); }));
    ASSERT_EQ(ActivePlayer(), seats[0]);
    Runtime::LogCapture log;

    enum class Through
    {
        TurnCycle,
        OwnPlayer,
        OtherPlayer,
        LoadLevel,
    };
    struct HostileCall
    {
        const char* what;
        Through view;
        const char* method;
        std::vector<Argument> arguments;
    };
    const auto viewOf = [&](Through _view)
    {
        return _view == Through::TurnCycle     ? TurnCycleViewId
               : _view == Through::OwnPlayer   ? peerView
               : _view == Through::OtherPlayer ? deviceView
                                               : LoadLevelViewId;
    };
    constexpr Through turnCycle = Through::TurnCycle;
    constexpr Through own = Through::OwnPlayer;
    constexpr Through others = Through::OtherPlayer;
    constexpr Through loadLevel = Through::LoadLevel;
    // The two rows through the peer's own view are presses that the first test accepts in the
    // peer's turn. Here they come while seats[0] is on turn, so the timing alone makes them wrong.
    const std::vector<HostileCall> calls = {
        {"ends this device's turn",
         turnCycle,
         "NetworkEndTurn",
         {std::int32_t{1001}, std::uint8_t{0}, RoomService::Vector3{0, 0, 0}, std::int32_t{0}}},
        {"ends the round by time-out", turnCycle, "NetworkEndGameByTimeout", {}},
        {"starts a turn", turnCycle, "NetworkStartTurn", {}},
        {"hands itself the turn", turnCycle, "NetworkSetActivePlayerIndex", {std::int32_t{2001}}},
        {"names the starting player", turnCycle, "SetStartingPlayerIndex", {std::int32_t{2001}}},
        {"restarts the handshake", turnCycle, "AllNetworkPlayersReady", {}},
        {"presses this device's piece", others, "SelectGamePiece", {std::uint8_t{0}}},
        {"presses a point for this device", others, "SelectedTile", {std::uint8_t{4}}},
        {"presses its own piece out of turn", own, "SelectGamePiece", {std::uint8_t{0}}},
        {"presses a point out of turn", own, "SelectedTile", {std::uint8_t{4}}},
        {"calls the round off as a draw", turnCycle, "NetworkEndGameByBoardMismatch", {}},
        {"loads the main menu for the room", loadLevel, "LoadLevel", {std::string(MainMenuSceneName)}},
    };
    // Taken once, before the first call, so a piece moved by one row would show in the rows after
    // it as well.
    const auto boardBefore = Board();
    for (const HostileCall& call : calls)
    {
        log.Clear();
        PeerCalls(viewOf(call.view), call.method, RpcTarget::All, call.arguments);
        const auto entries = log.Entries();
        // Exactly one: none would mean the call was taken or lost without a word, two that it was
        // handled twice.
        EXPECT_EQ(std::ranges::count_if(entries, [](const Runtime::LogEntry& _entry)
                                        { return _entry.message.find(" - dropped ") != std::string::npos; }),
                  1)
            << call.what;
        EXPECT_EQ(Board(), boardBefore) << call.what;
        EXPECT_EQ(ActivePlayer(), seats[0]) << call.what;
        EXPECT_EQ(Core::Engine::GameStateManager::Instance()->State(), Core::Engine::GameState::Started)
            << call.what;
        EXPECT_FALSE(world.Scenes().HasPendingLoad()) << call.what;
    }
    // The round goes on: this device still plays its turn.
    Place({1, -1, 0});
    EXPECT_EQ(ActivePlayer(), seats[1]);
}

TEST_F(OnlineRoundTest, TheOtherPlayersPlayAgainLoadsTheRoomsGameForBoth)
{
    JoinAsPeer();
    // Sent to the master alone, so a scene that turns up at the peer comes from this device's
    // answer, not from the peer's own call.
    PeerCalls(LoadLevelViewId, "LoadLevel", RpcTarget::MasterClient, {std::string(PlayListScene)});
    ASSERT_TRUE(RunWithPeerUntil([&] { return !peer.scenes.empty(); }));
    EXPECT_EQ(peer.scenes, std::vector<std::string>{PlayListScene});
}

TEST_F(OnlineRoundTest, ThePlayersOutliveTheNetworkedObjectsOfAPeerThatLeft)
{
    JoinAsPeer();
    ASSERT_TRUE(RunWithPeerUntil([&] { return PeerReceived("NetworkStartTurn"); }));
    Place({1, -1, 0});
    // Held as a Ref so that it can be tested for life once the peer's objects are gone; the raw
    // pointer in seats could not tell.
    const Runtime::Ref<Engine::PlayerController> otherPlayer = seats[1];
    peer.client.LeaveRoom(false); // for good: the service removes its objects everywhere
    RunWithPeerUntil([] { return false; });
    ASSERT_TRUE(otherPlayer);
    EXPECT_EQ(otherPlayer->MetaData()->PlayerName(), "Bob");
    EXPECT_EQ(seats[0]->MetaData()->GamePieces[0]->MetaData()->TileData, &Point({1, -1, 0}));
}

// The same room with the roles swapped: the peer creates it and is master, so this device reports
// ready, follows the peer's calls and waits for its word to end a turn.
class OnlineRoundAsOtherDeviceTest : public OnlineRoundTest
{
protected:
    explicit OnlineRoundAsOtherDeviceTest(bool _turnTime = false) : OnlineRoundTest(false, _turnTime) {}

    // The peer is the master: it starts the round with this device's player on turn.
    void StartAsMaster()
    {
        JoinAsPeer();
        // JoinAsPeer sent no ready call, since the peer is master; this device's own must arrive
        // before the peer starts the round.
        ASSERT_TRUE(RunWithPeerUntil([&] { return PeerReceived("NotifyClientReady"); }));
        // These four calls come in the order in which this device sends them as master in the
        // first test, where they follow an opening SetStartingPlayerIndex.
        peer.client.Rpc(TurnCycleViewId, "AllNetworkPlayersReady", RpcTarget::AllBuffered);
        const std::vector<Argument> starter = {deviceView};
        peer.client.Rpc(TurnCycleViewId, "NetworkSetActivePlayerIndex", RpcTarget::AllBufferedViaServer,
                        starter);
        peer.client.Rpc(TurnCycleViewId, "SetStartingPlayerIndex", RpcTarget::AllBufferedViaServer, starter);
        peer.client.Rpc(TurnCycleViewId, "NetworkStartTurn", RpcTarget::AllBufferedViaServer);
        ASSERT_TRUE(RunWithPeerUntil([&] { return ActivePlayer() == seats[0]; }));
    }

    // As the master: ends the turn of the move of piece _piece of view _view to _cell, which has started
    // here, with a digest of this board.
    void MasterEndsTurn(std::int32_t _view, std::uint8_t _piece, Cell _cell)
    {
        // The peer has no board of its own, so the digest is computed from this device's pieces.
        // Call this once the moved piece's TileData is the target point; sooner, the digest would
        // describe the board before the move.
        const auto& players =
            world.FindObjectOfType<Online::Multiplayer::MultiplayerPlayersTurnManager>()->InstantiatedPlayers;
        PeerSends(TurnCycleViewId, "NetworkEndTurn", RpcTarget::All,
                  {_view, _piece,
                   RoomService::Vector3{static_cast<float>(_cell.x), static_cast<float>(_cell.y), 0},
                   Online::Multiplayer::NetworkBoardDigest(players)});
    }
};

// TEST_F builds its fixture without arguments, so switching the turn clock on takes a class of its
// own.
class OnlineTimedRoundAsOtherDeviceTest : public OnlineRoundAsOtherDeviceTest
{
protected:
    OnlineTimedRoundAsOtherDeviceTest() : OnlineRoundAsOtherDeviceTest(true) {}
};

TEST_F(OnlineTimedRoundAsOtherDeviceTest, ATurnStartedTwiceStillCountsDownInRealTime)
{
    StartAsMaster();
    // The master starts the first turn again at its first phase change once the handshake is done.
    PeerCalls(TurnCycleViewId, "NetworkStartTurn", RpcTarget::All);
    const auto& clock = *Engine::PlayersTurnManager::Instance()->SessionCountDown();
    const double left = clock.Duration();
    // 300 frames are 5 s at 60 frames a second. One tick routine takes 5 off the clock; two would
    // take about 10 and miss the tolerance of 0.5.
    Frames(5 * 60);
    EXPECT_NEAR(clock.Duration(), left - 5, 0.5) << "one tick routine, not two";
}

TEST_F(OnlineRoundAsOtherDeviceTest, AMoveEndsOnlyWhenTheMasterSaysSo)
{
    StartAsMaster();
    Engine::PlayerPropsGamePieceController& piece = SparePiece(*seats[0]);
    PressAt(PiecePosition(piece));
    PressAt(PointPosition({1, -1, 0}));
    RunWithPeerUntil([] { return false; });
    EXPECT_EQ(ActivePlayer(), seats[0]) << "the move completed here, but only the master ends the turn";
    EXPECT_FALSE(PeerReceived("NetworkEndTurn"));
}

TEST_F(OnlineRoundAsOtherDeviceTest, TheMoveThatDecidesTheRoundLandsOnItsPointThoughTheMasterEndedItFirst)
{
    StartAsMaster();
    // Each device slides a piece from its own side of the board, so the master's copy of this device's
    // move can arrive, and its end of the turn come back, while the piece still slides here.
    const auto move =
        [&](Engine::PlayerController& _player, std::int32_t _view, std::uint8_t _piece, Cell _cell)
    {
        Engine::PlayerPropsGamePieceController& piece = *_player.MetaData()->GamePieces[_piece];
        if (&_player == seats[0])
        {
            PressAt(PiecePosition(piece));
            PressAt(PointPosition(_cell));
        }
        else
        {
            PeerSends(_view, "SelectGamePiece", RpcTarget::Others, {_piece});
            PeerSends(_view, "SelectedTile", RpcTarget::Others, {TileIndex(_cell)});
        }
        // TileData names the target while the piece is still under way, so this wait ends in
        // mid-slide, which the next assertion confirms.
        ASSERT_TRUE(RunWithPeerUntil([&] { return piece.MetaData()->TileData == &Point(_cell); }));
        ASSERT_TRUE(piece.MetaData()->IsInMotion);
        // Sent during the slide; the digest already counts the piece on its target.
        MasterEndsTurn(_view, _piece, _cell);
        ASSERT_TRUE(RunWithPeerUntil([&] { return ActivePlayer() != &_player || RoundOver(); }));
        // Until it lands a piece takes no new order; the round's end stops every piece where it stands.
        RunWithPeerUntil([&] { return !piece.MetaData()->IsInMotion || RoundOver(); });
    };
    // This device fills the row y = 0 at x = 0, 1 and 2, while the peer gets two pieces onto y =
    // -2. The fifth move completes three in a row and ends the round.
    move(*seats[0], deviceView, 0, {0, 0});
    move(*seats[1], peerView, 0, {0, -2});
    move(*seats[0], deviceView, 1, {1, 0});
    move(*seats[1], peerView, 1, {1, -2});
    move(*seats[0], deviceView, 2, {2, 0});
    ASSERT_TRUE(RunWithPeerUntil([&] { return RoundOver(); }));
    Frames(120);
    // Compares the place on screen: TileData has named the point since before the piece landed and
    // would prove nothing.
    EXPECT_TRUE(Runtime::Vector3::Approximately(PiecePosition(*seats[0]->MetaData()->GamePieces[2]),
                                                PointPosition({2, 0})))
        << "not left where it stood when the round ended";
}

TEST_F(OnlineRoundAsOtherDeviceTest, PlayAgainHereAsksTheMasterForTheRoomsGame)
{
    StartAsMaster();
    auto buttons = world.FindObjectsOfType<Core::UIOnline::UIMultiplayerMenuButtonLoadGameSceneBehaviour>(
        true); // hidden while the round is played
    const auto playAgain =
        std::ranges::find_if(buttons, [](const auto* _button) { return _button->reloadScene; });
    ASSERT_NE(playAgain, buttons.end());
    (*playAgain)->DoOnClick();
    ASSERT_TRUE(RunWithPeerUntil([&] { return PeerReceived("LoadLevel"); }));
    const auto call =
        std::ranges::find_if(peer.calls, [](const auto& _call) { return _call.method == "LoadLevel"; });
    EXPECT_EQ(std::get<std::string>(call->arguments.at(0)), PlayListScene);
}

// MasterEndsTurn would send a digest that matches this board, so the call is written out here with
// a fixed one.
TEST_F(OnlineRoundAsOtherDeviceTest, ABoardThatDiffersFromTheMastersEndsTheRoundAsADrawAndLeavesTheRoom)
{
    StartAsMaster();
    Runtime::LogCapture log;
    // The master says this device's first piece went to the centre, with a digest of another board.
    PeerCalls(TurnCycleViewId, "NetworkEndTurn", RpcTarget::All,
              {deviceView, std::uint8_t{0}, RoomService::Vector3{1, -1, 0}, std::int32_t{12345}});
    ASSERT_TRUE(RoundOver());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "differs from the master's"));
    // The peer stays behind alone, so a count of 1 means that this device has left.
    ASSERT_TRUE(RunWithPeerUntil([&] { return peer.client.CurrentRoom()->PlayerCount() == 1; }));
    // Not being master, this device ends the round for itself and leaves without announcing the
    // mismatch to the room.
    EXPECT_FALSE(PeerReceived("NetworkEndGameByBoardMismatch"));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
