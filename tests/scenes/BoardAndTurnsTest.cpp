/*
 * Builds versus scenes and checks the board's points and line, the spare pieces, the choice of
 * starting player, the live rules' snapshot and the turn events. Most tests go through the
 * fixture: Start builds the round, Place plays a cell for whoever is active, and the results are
 * read from the managers' Instance() singletons. Those singletons belong to the scene just built,
 * so a scene must exist before they are read. The random-start test makes its own worlds instead,
 * because it needs many rounds.
 */
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "game/Engine/Board/LevelPropsTile.h"
#include "game/Engine/Gameplay/LiveBoardRules.h"
#include "game/Engine/Pieces/PlayerPropsGamePiecesManager.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/render/LineRenderer.h"
#include "tests/scenes/VersusRoundFixture.h"

#include <array>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Segment = Engine::Utilities::LineSegment;

class BoardAndTurnsTest : public VersusRoundFixture
{
protected:
    // Keeps the order of the manager's list, so callers can compare order as well as content. A
    // scene with a LevelPropsTilesManager must be up first.
    std::vector<Cell> TileListCells() const
    {
        std::vector<Cell> cells;
        for (const Engine::LevelPropsTileData* point : Engine::LevelPropsTilesManager::Instance()->TileList())
            cells.push_back(point->CellPosition());
        return cells;
    }
};

TEST_F(BoardAndTurnsTest, BoardPointsAreInBoardOrderAndJoinedByTheTwelveSegments)
{
    Start(ThreeByThree());
    // Board order is by x first, then by y upwards from -2 to 0.
    EXPECT_EQ(
        TileListCells(),
        (std::vector<Cell>{{0, -2}, {0, -1}, {0, 0}, {1, -2}, {1, -1}, {1, 0}, {2, -2}, {2, -1}, {2, 0}}));
    // Each segment starts where the one before it ended, so the line can be drawn in one stroke.
    // The first four go round the edge, the fifth and seventh are the diagonals, and the ninth and
    // twelfth are the middle column and row. The others retrace parts of the edge to reach the
    // next start.
    const std::vector<Segment> expected{{{0, -2}, {0, 0}},  {{0, 0}, {2, 0}},   {{2, 0}, {2, -2}},
                                        {{2, -2}, {0, -2}}, {{0, -2}, {2, 0}},  {{2, 0}, {0, 0}},
                                        {{0, 0}, {2, -2}},  {{2, -2}, {1, -2}}, {{1, -2}, {1, 0}},
                                        {{1, 0}, {0, 0}},   {{0, 0}, {0, -1}},  {{0, -1}, {2, -1}}};
    EXPECT_EQ(Engine::LevelPropsTileLineManger::Instance()->Segments(), expected);

    const Runtime::LineRenderer& line = *Engine::LevelPropsTileLineManger::Instance()->line;
    // The 12 joined segments share their ends, which leaves 12 + 1 = 13 vertices.
    const std::vector<Cell> vertices{{0, -2}, {0, 0},  {2, 0}, {2, -2}, {0, -2}, {2, 0}, {0, 0},
                                     {2, -2}, {1, -2}, {1, 0}, {0, 0},  {0, -1}, {2, -1}};
    ASSERT_EQ(line.PositionCount(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(line.GetPosition(i), PointPosition(vertices[static_cast<std::size_t>(i)]))
            << "vertex " << i;
}

TEST_F(BoardAndTurnsTest, ATileOfAnotherKindIsNoPoint)
{
    {
        // The block closes the batch before the checks, by which time the tiles and updateManager
        // are all in place.
        Runtime::World::AwakeBatch batch(world);
        Runtime::GameObject& board = world.CreateGameObject("Board");
        auto& updates = board.AddComponent<Core::Engine::UpdateManager>();
        auto& tilemap = board.CreateChild("Points").AddComponent<Runtime::Tilemap>();
        auto point = std::make_shared<Engine::LevelPropsTile>();
        // One tile object serves two cells, so points must be told apart by cell and not by tile.
        tilemap.SetTile({0, 0, 0}, point);
        tilemap.SetTile({1, 0, 0}, point);
        // A plain Tile occupies this cell; it must appear neither in the ordered list nor in the
        // lookup by cell.
        tilemap.SetTile({0, -1, 0}, std::make_shared<Runtime::Tile>());
        board.AddComponent<Engine::LevelPropsTilesManager>().updateManager = &updates;
    }
    EXPECT_EQ(TileListCells(), (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_FALSE(Engine::LevelPropsTilesManager::Instance()->Tiles().contains({0, -1}));
}

TEST_F(BoardAndTurnsTest, SparePiecesAreLaidOutFromTheTemplate)
{
    Start(ThreeByThree());
    const auto& pieces = world.FindObjectOfType<Engine::PlayerPropsGamePiecesManager>()->Pieces;
    ASSERT_EQ(pieces.size(), 3u);
    const Runtime::Vector2 padding = world.FindObjectOfType<Engine::PlayerPropsGamePiecesManager>()->padding;
    const Runtime::Vector3 first = pieces[0]->Transform().LocalPosition();
    // Each offset is measured from the first piece, not from the neighbour, so the third piece
    // sits at first + 2 * padding. The z value stays that of the first.
    for (std::size_t i = 1; i < pieces.size(); ++i)
    {
        const float step = static_cast<float>(i);
        EXPECT_EQ(pieces[i]->Transform().LocalPosition(),
                  (Runtime::Vector3{first.x + padding.x * step, first.y + padding.y * step, first.z}));
    }
}

TEST_F(BoardAndTurnsTest, AStartingIndexPastThePlayersStartsWithTheFirstAndNoCountDownWithoutTurnTime)
{
    VersusSceneSettings settings = ThreeByThree();
    // Valid indices are 0 and 1 here, so 7 is out of range and must fall back to player 0.
    settings.startingPlayerIndex = 7;
    Start(settings);
    EXPECT_EQ(ActivePlayer(), &Player(0));
    EXPECT_EQ(Engine::PlayersTurnManager::Instance()->StartingPlayer(), &Player(0));
    EXPECT_EQ(Engine::PlayersTurnManager::Instance()->SessionCountDown(), nullptr);
}

TEST(BoardAndTurnsRandomStart, ANegativeStartingIndexLetsEitherPlayerStart)
{
    Runtime::AudioDevice audio(true);
    VersusSceneSettings settings = VersusSettings(3, 3, 3, 2.0f);
    settings.startingPlayerIndex = -1;
    std::array<int, 2> starts{};
    // With a fair pick, 40 rounds all starting with the same player have a chance of 2 / 2^40, so
    // the two checks at the end practically never fail by bad luck.
    for (int round = 0; round < 40; ++round)
    {
        // A new world for each round makes the start be drawn again; the turn manager must
        // therefore be fetched anew inside the loop.
        Runtime::World world;
        {
            Runtime::World::AwakeBatch batch(world);
            BuildVersusScene(world, settings);
        }
        Runtime::SimulatedClock clock;
        Runtime::FrameLoop(world, clock).RunFrame();
        const auto* turns = Engine::PlayersTurnManager::Instance();
        const int index = turns->ActivePlayerIndex();
        // Guards the casts below: a leftover -1 would become a huge index into Players() and
        // starts.
        ASSERT_TRUE(index == 0 || index == 1);
        EXPECT_EQ(turns->ActivePlayer(), turns->Players()[static_cast<std::size_t>(index)].Get());
        ++starts[static_cast<std::size_t>(index)];
    }
    EXPECT_GT(starts[0], 0);
    EXPECT_GT(starts[1], 0);
}

TEST_F(BoardAndTurnsTest, TheLiveBoardRulesSeeThePlacedPieces)
{
    Start(ThreeByThree());
    // Turns alternate, so player one gets (0, 0), (0, -2) and (1, -1), and player two gets (2, 0)
    // and (2, -2). Neither has three in a row, which keeps the round going up to the sixth piece.
    const std::vector<Cell> placed{{0, 0}, {2, 0}, {0, -2}, {2, -2}, {1, -1}};
    for (Cell cell : placed)
    {
        EXPECT_FALSE(Engine::LiveBoardRules::AreAllGamePiecesDeployed());
        Place(cell);
    }
    const Engine::AIBoardSnapshot snapshot = Engine::LiveBoardRules::BoardSnapshot();
    // Three pieces each make six; five are down, so one is left without a tile.
    EXPECT_EQ(snapshot.PiecesWithoutTile(), 1);
    EXPECT_EQ(snapshot.startingPlayer, 0);
    EXPECT_EQ(snapshot.previousPlayer, 0) << "player one placed last";
    EXPECT_EQ(snapshot.previousPlayerLastPlayedCell, snapshot.geometry->IndexOf({1, -1}));
    // The pick is random, so it is repeated. Four of the nine points are free; a pick that ignored
    // occupancy would pass all 20 draws with a chance of (4/9)^20, below one in ten million.
    for (int draw = 0; draw < 20; ++draw)
    {
        const Engine::LevelPropsTileData* free = Engine::LiveBoardRules::SelectRandomFreeTile();
        EXPECT_EQ(free->GamePiece(), nullptr);
    }
    Place({1, 0});
    EXPECT_TRUE(Engine::LiveBoardRules::AreAllGamePiecesDeployed());
}

// Records what each player hears of its turns, at the raise.
class TurnJournal
{
public:
    // The handlers capture this and are registered with the player, so a journal must stay where
    // it was built, and the player must outlive it.
    explicit TurnJournal(Engine::PlayerController& _player) : player(_player)
    {
        player.TurnStartedEvent.Subscribe(started);
        player.TurnEndedEvent.Subscribe(ended);
    }
    // The handlers die with the journal, so they must leave the events first; a later raise would
    // otherwise call destroyed objects.
    ~TurnJournal()
    {
        player.TurnStartedEvent.Unsubscribe(started);
        player.TurnEndedEvent.Unsubscribe(ended);
    }

    // One entry is added per raise, so the length also tells how many turns started; a null entry
    // means no one played before.
    std::vector<Engine::PlayerController*> previousAtStart;
    std::vector<Engine::PlayerController*> nextAtEnd;

private:
    // Adapts a lambda to the EventHandler interface, so that one template serves both argument
    // types.
    template <class TArgs> struct Handler : Runtime::EventHandler<TArgs>
    {
        explicit Handler(std::function<void(TArgs&)> _f) : f(std::move(_f)) {}
        void Invoke(Runtime::EventSender, TArgs& _args) override { f(_args); }
        std::function<void(TArgs&)> f;
    };

    Engine::PlayerController& player;
    Handler<Engine::PlayerTurnStartedEventArgs> started{[this](auto& _a)
                                                        { previousAtStart.push_back(_a.PreviousPlayer()); }};
    Handler<Engine::PlayerTurnEndedEventArgs> ended{[this](auto& _a)
                                                    { nextAtEnd.push_back(_a.NextPlayer()); }};
};

TEST_F(BoardAndTurnsTest, TurnsAlternateAndTellWhoCameBeforeAndWhoIsNext)
{
    VersusSceneSettings settings = ThreeByThree();
    // The journals must hear the first turn, which starts with the first phase write.
    {
        Runtime::World::AwakeBatch batch(world);
        BuildVersusScene(world, settings);
    }
    TurnJournal one(Player(0));
    TurnJournal two(Player(1));
    // Lets the first turn start, with both journals already listening, before any piece is placed.
    Frames(3);
    Place({1, -1});
    Place({0, 0});

    // Player one starts with no predecessor, places, and starts again after player two's
    // placement: two starts but only one end. Player two has one of each.
    EXPECT_EQ(one.previousAtStart, (std::vector<Engine::PlayerController*>{nullptr, &Player(1)}));
    EXPECT_EQ(one.nextAtEnd, (std::vector<Engine::PlayerController*>{&Player(1)}));
    EXPECT_EQ(two.previousAtStart, (std::vector<Engine::PlayerController*>{&Player(0)}));
    EXPECT_EQ(two.nextAtEnd, (std::vector<Engine::PlayerController*>{&Player(0)}));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
