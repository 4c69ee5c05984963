// Every kind of deferred subscriber of a round, destroyed mid-round while the events it listened to go
// on being raised. A subscription that outlived its subscriber would call freed memory: the asan preset
// reports it, and the release build usually crashes.
#include "game/Engine/Board/LevelPropsTilesInputManager.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowBehaviour.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowBehaviour.h"
#include "game/Engine/Input/PlayerPropsGamePiecesInputManager.h"
#include "game/Engine/Input/PlayerSelectionBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMotionBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMovedSfxBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePiecePlacedSfxBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSelectionBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSelectionSfxBehaviour.h"
#include "game/Engine/Recording/LevelPropsTilesStateRecorderBehaviour.h"
#include "game/Engine/Recording/PlayerMoveRecorderBehaviour.h"
#include "tests/scenes/VersusRoundFixture.h"

#include <functional>
#include <string>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

struct Case
{
    const char* kind;
    std::function<void(Runtime::World&)> destroy;
    bool roundStillEnds; // the kind is not needed to finish the round
};

template <class T> Case DestroyAll(const char* _kind, bool _roundStillEnds)
{
    return {_kind,
            [](Runtime::World& _world)
            {
                for (T* component : _world.FindObjectsOfType<T>(true))
                    _world.DestroyImmediate(*component);
            },
            _roundStillEnds};
}

void PrintTo(const Case& _case, std::ostream* _out)
{
    *_out << _case.kind;
}

class SubscriberLifetimeTest : public VersusRoundFixture, public ::testing::WithParamInterface<Case>
{
protected:
    // Presses for player one's row on the top line, alternating seats by themselves so that the script
    // goes on without the turn manager; stops when the scene is gone.
    void PlayOn(const std::vector<Runtime::Ref<Engine::PlayerController>>& _players)
    {
        const Cell cells[] = {{1, 0}, {0, -2}, {2, 0}};
        for (std::size_t i = 0; i < std::size(cells); ++i)
        {
            Engine::PlayerController* player = _players[i % 2].Get();
            if (player == nullptr || Engine::LevelPropsTilesManager::Instance() == nullptr)
                return;
            PressAt(PiecePosition(SparePiece(*player)));
            PressAt(PointPosition(cells[i]));
            RunUntil(
                [&]
                {
                    const auto* turns = Engine::PlayersTurnManager::Instance();
                    return turns == nullptr || turns->ActivePlayer() != player || RoundOver();
                },
                120);
        }
        Frames(10); // the win is announced a few frames after the last turn ends
    }
};

TEST_P(SubscriberLifetimeTest, DestroyedMidRoundItLeavesNoSubscriptionBehind)
{
    Start(ThreeByThree());
    Place({0, 0});
    Place({1, -1});
    const std::vector<Runtime::Ref<Engine::PlayerController>> players{&Player(0), &Player(1)};
    GetParam().destroy(world);
    Frames(2); // the destroyed components' memory goes at the end of a frame
    PlayOn(players);
    if (GetParam().roundStillEnds)
    {
        EXPECT_TRUE(GameEnded());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, SubscriberLifetimeTest,
    ::testing::Values(
        Case{"Nothing", [](Runtime::World&) {}, true},
        DestroyAll<Engine::GameplayGamePiecesInARowBehaviour>("GameplayGamePiecesInARowBehaviour", false),
        DestroyAll<Engine::EndGameGamePiecesInARowBehaviour>("EndGameGamePiecesInARowBehaviour", false),
        DestroyAll<Engine::LevelPropsTilesStateRecorderBehaviour>("LevelPropsTilesStateRecorderBehaviour",
                                                                  true),
        DestroyAll<Engine::PlayerMoveRecorderBehaviour>("PlayerMoveRecorderBehaviour", true),
        DestroyAll<Engine::PlayerPropsGamePieceSelectionSfxBehaviour>(
            "PlayerPropsGamePieceSelectionSfxBehaviour", true),
        DestroyAll<Engine::PlayerPropsGamePieceMovedSfxBehaviour>("PlayerPropsGamePieceMovedSfxBehaviour",
                                                                  true),
        DestroyAll<Engine::PlayerPropsGamePiecePlacedSfxBehaviour>("PlayerPropsGamePiecePlacedSfxBehaviour",
                                                                   true),
        DestroyAll<Engine::PlayerPropsGamePieceMotionBehaviour>("PlayerPropsGamePieceMotionBehaviour", false),
        DestroyAll<Engine::PlayerPropsGamePieceSelectionBehaviour>("PlayerPropsGamePieceSelectionBehaviour",
                                                                   false),
        DestroyAll<Engine::PlayerSelectionBehaviour>("PlayerSelectionBehaviour", false),
        DestroyAll<Engine::PlayerPropsGamePiecesInputManager>("PlayerPropsGamePiecesInputManager", false),
        DestroyAll<Engine::LevelPropsTilesInputManager>("LevelPropsTilesInputManager", false),
        DestroyAll<Engine::PlayersTurnManager>("PlayersTurnManager", false)),
    [](const ::testing::TestParamInfo<Case>& _info) { return std::string(_info.param.kind); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
