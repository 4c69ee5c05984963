/*
 * Assembles a playable round from settings and two seats: camera, game state, board, players with
 * their pieces, and the tree that takes the game from deploying to moving. RoundBuilder runs these
 * steps in a fixed order, since several managers look for others at their creation. The parts meet
 * in the ComposedScene, which registers behaviours, keeps shared assets alive and carries the two
 * seat controllers out to the caller. AddRound is the way in; ComputerSeat turns a chosen
 * difficulty into a seat for it.
 */
#include "core/Engine/GameState/EndGameController.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/BehaviourTree/BehaviourTreeRunner.h"
#include "game/Engine/BehaviourTree/Sequence.h"
#include "game/Engine/BehaviourTree/UntilSuccess.h"
#include "game/Engine/Board/LevelPropsTile.h"
#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "game/Engine/Board/LevelPropsTilesInputManager.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowBehaviour.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowBehaviour.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/Gameplay/Phases/GameplayBTAllPiecesDeployedCondition.h"
#include "game/Engine/Gameplay/Phases/GameplayBTChangeGamePhaseAction.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Input/PlayerPropsGamePiecesInputManager.h"
#include "game/Engine/Input/PlayerSelectionBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceLoadSkinBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMotionBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMovedSfxBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePiecePlacedSfxBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSelectionBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSelectionSfxBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "game/Engine/Pieces/PlayerPropsGamePiecesManager.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Recording/LevelPropsTilesStateRecorderBehaviour.h"
#include "game/Engine/Recording/PlayerMoveRecorderBehaviour.h"
#include "game/Engine/Settings/GameSettingsManager.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/render/SpriteLibrary.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteShapes.h"
#include "runtime/render/TilemapRenderer.h"
#include "runtime/space/Camera.h"
#include "runtime/space/CircleCollider2D.h"
#include "runtime/space/TilemapCollider2D.h"
#include "scenes/parts/ComputerSeat.h"
#include "scenes/parts/NetworkSeat.h"
#include "scenes/parts/SceneParts.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Engine;

namespace
{

// Drawing order, back to front.
constexpr int LinesOrder = 0;
constexpr int PointsOrder = 1;
constexpr int PiecesOrder = 2;

constexpr Runtime::Color LineColor{0.72f, 0.68f, 0.58f, 1.0f};
constexpr Runtime::Color PointColor{0.86f, 0.86f, 0.88f, 1.0f};
constexpr Runtime::Color SelectedColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Runtime::Color PlayerOneColor{0.22f, 0.78f, 0.45f, 1.0f};
constexpr Runtime::Color PlayerTwoColor{0.9f, 0.3f, 0.3f, 1.0f};

constexpr const char* PointSpriteName = "BoardPoint";
// The point's disc in its cell's sprite, as a fraction of the cell.
constexpr float PointDiscFraction = 0.1f;

// A board point: a small disc in the middle of a transparent cell-sized sprite, since the tile map
// stretches a cell's sprite over the whole cell.
Runtime::SpritePtr PointSprite()
{
    // The library is asked first, so the pixels are computed only while the name is unregistered,
    // and later boards share one sprite.
    if (Runtime::SpritePtr known = Runtime::SpriteLibrary::Find(PointSpriteName))
    {
        return known;
    }
    // With size 128 the disc has a radius of 12.8 pixels. The array starts white and opaque and
    // the loop overwrites just the alpha byte, so the shape lies in the alpha channel alone.
    constexpr int size = 128;
    constexpr float radius = size * PointDiscFraction;
    std::vector<std::uint8_t> pixels(size * size * 4, 255);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // The half pixel measures from pixel centres, which keeps the disc symmetric on an
            // even size. At distance 12.8 coverage is 0.5 and alpha 127; up to 12.3 coverage is 1,
            // and from 13.3 outwards it is 0.
            const float distance = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); // one pixel of soft rim
            pixels[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
                static_cast<std::uint8_t>(coverage * 255.0f);
        }
    }
    auto sprite = std::make_shared<const Runtime::Sprite>(PointSpriteName, size, size, std::move(pixels));
    Runtime::SpriteLibrary::Register(PointSpriteName, sprite);
    return sprite;
}

// Half the spacing, capped at 0.9: a spacing of 1 gives 0.5, and from 1.8 on the cap holds. Pieces
// on neighbouring points thus leave at least half a spacing free between them.
float PieceDiameter(float _pointSpacing)
{
    return std::min(0.9f, _pointSpacing * 0.5f);
}

struct PlayerLook
{
    Runtime::Color color;
    // Where the first spare piece waits, and the step to the next one.
    Runtime::Vector3 sparesOrigin;
    // A positive distance; BuildSeat negates it, so that the spares run downwards.
    float sparesStep = 1.0f;
};

// Keeps references to the caller's scene, settings and seats, so it must not outlive them;
// AddRound uses a temporary for a single Build call. A second Build would add another round to the
// same scene.
class RoundBuilder
{
public:
    RoundBuilder(ComposedScene& _scene, const VersusSceneSettings& _settings, const Seats& _seats)
        : scene(_scene), settings(_settings), seats(_seats), side(_settings.gameSettings.BoardSize().x),
          root(_scene.root)
    {
    }

    void Build()
    {
        BuildCamera();
        GameObject& endGame = BuildGameState();
        BuildSettings();
        GameObject& gameplay = BuildGameplay();
        BuildBoard();
        // These behaviours wait for the board although their objects are made earlier, which is
        // why BuildGameState and BuildGameplay return the objects.
        gameplay.AddComponent<GameplayGamePiecesInARowBehaviour>();
        gameplay.AddComponent<LevelPropsTilesStateRecorderBehaviour>();
        endGame.AddComponent<EndGameGamePiecesInARowBehaviour>();
        // The AI's managers before the seats, whose computer reads them at creation.
        if (const auto computer = std::ranges::find(seats, SeatKind::Computer, &Seat::kind);
            computer != seats.end())
        {
            // The search stops at the first Computer seat, so its settings are the ones used even
            // when both seats are of that kind. Easy, Hard and Perfect seats do not lead here.
            AddComputerManagers(root, scene.updateManager, computer->aiSettings);
        }
        BuildSeats();
        BuildPhaseTree(gameplay);
    }

private:
    using GameObject = Runtime::GameObject;

    // Distance between the outermost points: side points have side - 1 gaps, so 3 points at
    // spacing 2 span 4 units.
    float BoardExtent() const { return static_cast<float>(side - 1) * settings.pointSpacing; }
    // The Scenes:: prefix is needed: inside the class the bare name finds this member, which takes
    // no argument.
    float PieceDiameter() const { return Scenes::PieceDiameter(settings.pointSpacing); }

    template <class T> T& Registered(GameObject& _object) { return scene.AddRegistered<T>(_object); }

    void BuildCamera()
    {
        auto& camera = root.CreateChild("Main Camera").AddComponent<Runtime::Camera>();
        // The board with a margin for the status line above it, and the spare pieces beside it on a
        // narrow window.
        camera.orthographicSize = BoardExtent() * 0.5f + 1.7f;
        // With an extent of 4 the fit area is 9.6 by 7.4, and the orthographic size of 3.7 is half
        // that height. Sideways it reaches 4.8 from the centre; the spares stand at 4.0 with a
        // radius of at most 0.45, so they fit. A change to the 2.0 in BuildSeats has to respect
        // this margin.
        camera.fitArea = {BoardExtent() + 5.6f, BoardExtent() + 3.4f};
    }

    GameObject& BuildGameState()
    {
        // The end-game controller first: the game state manager subscribes to it at creation.
        GameObject& endGame = root.CreateChild("EndGame");
        Registered<Core::Engine::EndGameController>(endGame);
        GameObject& gameState = root.CreateChild("GameState");
        Registered<Core::Engine::GameStateController>(gameState);
        Registered<Core::Engine::GameStateManager>(gameState);
        return endGame;
    }

    void BuildSettings()
    {
        Registered<GameSettingsManager>(root.CreateChild("GameSettings")).gameSettings =
            settings.gameSettings;
    }

    GameObject& BuildGameplay()
    {
        GameObject& gameplay = root.CreateChild("Gameplay");
        Registered<GameplayController>(gameplay);
        Registered<GameplayManager>(gameplay);
        return gameplay;
    }

    void BuildBoard()
    {
        GameObject& board = root.CreateChild("Board");
        auto& tileController = Registered<LevelPropsTileController>(board);
        board.CreateChild("History").AddComponent<LevelPropsTileMetaData>();

        GameObject& points = board.CreateChild("Points");
        auto& tilemap = points.AddComponent<Runtime::Tilemap>();
        // Example for side 3 and spacing 2: the grid moves by (-3, 1). Cell centres at x = 1, 3, 5
        // land on -2, 0, 2, and those at y = 1, -1, -3 land on 2, 0, -2, so the middle point lies
        // on the origin.
        const float spacing = settings.pointSpacing;
        tilemap.cellSize = {spacing, spacing, 0.0f};
        // Cells run x = 0 ... side-1 and y = 0 ... -(side-1); this centres them on the origin.
        points.Transform().LocalPosition({-side * spacing * 0.5f, (side - 2) * spacing * 0.5f, 0.0f});
        // One tile object serves all cells, so its colours and sprite apply to the whole board.
        auto tile = std::make_shared<LevelPropsTile>();
        tile->defaultColor = PointColor;
        tile->selectedColor = SelectedColor;
        tile->tileData.sprite = PointSpriteName;
        tile->tileData.color = PointColor;
        // Called for its side effect: the tile refers to the sprite by name only, so the name has
        // to be registered before the tile map can draw it.
        PointSprite();
        for (int x = 0; x < side; ++x)
        {
            for (int y = 0; y < side; ++y)
            {
                tilemap.SetTile({x, -y, 0}, tile);
            }
        }
        // Has to follow the loop, because the move leaves tile empty.
        scene.assets.Keep(std::move(tile));
        points.AddComponent<Runtime::TilemapRenderer>().SortingOrder(PointsOrder);
        points.AddComponent<Runtime::TilemapCollider2D>();

        auto& line = board.CreateChild("Lines").AddComponent<Runtime::LineRenderer>();
        line.Width(0.06f * spacing);
        line.StartColor(LineColor);
        line.EndColor(LineColor);
        line.SortingOrder(LinesOrder);

        // Settings, then points, then lines, then the input that reads both.
        Registered<LevelPropsTilesManager>(board).tileController = &tileController;
        Registered<LevelPropsTileLineManger>(board).line = &line;
        Registered<LevelPropsTilesInputManager>(board).tileController = &tileController;
    }

    void BuildSeats()
    {
        GameObject& players = root.CreateChild("Players");
        // One network seat is enough: the turns of both players then go through the networked
        // cycle.
        const bool networked = std::ranges::find(seats, SeatKind::Network, &Seat::kind) != seats.end();
        PlayersTurnManager& turns =
            networked ? AddNetworkTurnCycle(scene, players) : Registered<PlayersTurnManager>(players);
        turns.activePlayerIndex = settings.startingPlayerIndex;
        const float sparesX = BoardExtent() * 0.5f + 2.0f;
        // With extent 4 and 3 pieces, 4 / 2 = 2 is capped to 1.1, the top is 1.1 and the spares
        // stand at 1.1, 0 and -1.1. With 9 pieces the step is 0.5 and the column is as tall as the
        // board. The max keeps a single piece from dividing by zero.
        const float sparesStep =
            std::min(1.1f, BoardExtent() / std::max(1, settings.gameSettings.GamePiecesPerPlayer() - 1));
        const float sparesTop = sparesStep * (settings.gameSettings.GamePiecesPerPlayer() - 1) * 0.5f;
        scene.seats[0] = &BuildSeat(players, 0, settings.playerOneName,
                                    {PlayerOneColor, {-sparesX, sparesTop, 0.0f}, sparesStep});
        scene.seats[1] = &BuildSeat(players, 1, settings.playerTwoName,
                                    {PlayerTwoColor, {sparesX, sparesTop, 0.0f}, sparesStep});
    }

    // The pieces manager and the controller come before the player manager, which collects the pieces
    // at its creation; the pieces manager comes before the template piece, so that it copies a piece
    // that has not been created yet and every copy is created afresh.
    PlayerController& BuildSeat(GameObject& _players, std::size_t _index, const std::string& _name,
                                const PlayerLook& _look)
    {
        const Seat& seat = seats[_index];
        GameObject& player = _players.CreateChild(_name);
        GameObject& controllerObject = player.CreateChild("Controller");
        auto& controller = Registered<PlayerController>(controllerObject);
        auto& metaData = controllerObject.CreateChild("MetaData").AddComponent<PlayerMetaData>();
        metaData.playerName = _name;
        // The player object itself, whereas a piece's parentPlayer is the PlayerController.
        metaData.parentPlayer = &player;

        auto& selection = controllerObject.AddComponent<PlayerSelectionBehaviour>();
        selection.playerMetaData = &metaData;
        selection.playerController = &controller;
        controllerObject.AddComponent<PlayerMoveRecorderBehaviour>().playerController = &controller;
        AddPlayer(seat, controller);

        GameObject& pieces = player.CreateChild("Pieces");
        pieces.Transform().LocalPosition(_look.sparesOrigin);
        // It only creates the pieces: no update manager.
        auto& piecesManager = pieces.AddComponent<PlayerPropsGamePiecesManager>();
        piecesManager.padding = {0.0f, -_look.sparesStep};
        auto& piecesInput = Registered<PlayerPropsGamePiecesInputManager>(controllerObject);
        piecesInput.gamePiecesManager = &piecesManager;
        piecesInput.playerController = &controller;
        piecesManager.gamePiecePrefab = &BuildPiece(pieces, controller, _look.color);

        AddPlayerManager(player, _index, seat.kind);
        return controller;
    }

    // Who presses for the seat: the person's mouse, or the computer.
    static void AddPlayer(const Seat& _seat, PlayerController& _controller)
    {
        // There is no default label, so a compiler that checks enum switches can report a kind
        // added later without a case.
        switch (_seat.kind)
        {
        case SeatKind::Human:
            _controller.Owner().AddComponent<PlayerInputManager>().playerController = &_controller;
            return;
        case SeatKind::Computer:
            // Relies on the managers that Build has already added under root.
            AddComputerPlayer(_controller, _seat.aiSettings);
            return;
        case SeatKind::Perfect:
            // No settings are passed: the aiSettings of a Perfect seat go unused here.
            AddPerfectPlayer(_controller);
            return;
        case SeatKind::Easy:
            AddPlayOpponent(_controller, AIDifficulty::Easy, _seat.aiSettings);
            return;
        case SeatKind::Hard:
            AddPlayOpponent(_controller, AIDifficulty::Hard, _seat.aiSettings);
            return;
        case SeatKind::Network:
            return; // presses come through the networked player object
        }
    }

    // Seat two played by the computer has the AI's player manager (ID -1).
    void AddPlayerManager(GameObject& _player, std::size_t _index, SeatKind _kind)
    {
        // The first seat gets PlayerOneManager whatever plays it, a computer included; the kind
        // matters for the second seat only.
        if (_index == 0)
        {
            Registered<PlayerOneManager>(_player);
        }
        else if (_kind == SeatKind::Human || _kind == SeatKind::Network)
        {
            Registered<PlayerTwoManager>(_player);
        }
        else
        {
            // Reached by Computer, Perfect, Easy and Hard; a new kind of seat lands here too
            // unless the test above names it.
            Registered<PlayerAIManager>(_player);
        }
    }

    // Builds the template piece that the pieces manager copies. Its behaviours are tied to one
    // controller, whose reference is returned to serve as the prefab; other pointers lead to the
    // piece's own children and to the owning player.
    PlayerPropsGamePieceController& BuildPiece(GameObject& _pieces, PlayerController& _owner,
                                               Runtime::Color _color)
    {
        GameObject& piece = _pieces.CreateChild("Piece");
        auto& controller = Registered<PlayerPropsGamePieceController>(piece);
        const float diameter = PieceDiameter();
        piece.AddComponent<Runtime::CircleCollider2D>().radius = diameter * 0.5f;
        // Takes the group from scene.effects as it is now, so that has to be set before the round
        // is built.
        piece.AddComponent<Runtime::AudioSource>().OutputAudioMixerGroup(scene.effects);

        GameObject& skinObject = piece.CreateChild("Skin");
        auto& sprite = skinObject.AddComponent<Runtime::SpriteRenderer>();
        constexpr int spritePixels = 96;
        // Dividing the pixels by the diameter gives the sprite's scale: at 0.5 that is 192 pixels
        // per unit, which makes the disc 0.5 units wide, equal to the collider.
        sprite.Sprite(Runtime::SpriteShapes::Disc(spritePixels, spritePixels / diameter));
        sprite.SortingOrder(PiecesOrder);
        auto& skin = skinObject.AddComponent<PlayerPropsGamePieceSkinMetaData>();
        skin.SpriteRenderer = &sprite;
        skin.unSelectedColor = _color;
        skin.selectedColor = SelectedColor;

        auto& metaData = piece.CreateChild("MetaData").AddComponent<PlayerPropsGamePieceMetaData>();
        metaData.parentPlayer = &_owner;
        metaData.Skin = &skin;

        auto& motion = piece.AddComponent<PlayerPropsGamePieceMotionBehaviour>();
        motion.gamePieceController = &controller;
        motion.playerController = &_owner;
        motion.speed = settings.pieceSpeed;
        piece.AddComponent<PlayerPropsGamePieceSelectionBehaviour>().gamePieceController = &controller;
        AddSound<PlayerPropsGamePieceSelectionSfxBehaviour>(piece, controller,
                                                            Runtime::ClipSynthesizer::Select());
        AddSound<PlayerPropsGamePieceMovedSfxBehaviour>(piece, controller, Runtime::ClipSynthesizer::Move());
        AddSound<PlayerPropsGamePiecePlacedSfxBehaviour>(piece, controller,
                                                         Runtime::ClipSynthesizer::Place());
        piece.AddComponent<PlayerPropsGamePieceLoadSkinBehaviour>().gamePieceController = &controller;
        return controller;
    }

    template <class TSound>
    static void AddSound(GameObject& _piece, PlayerPropsGamePieceController& _controller,
                         Runtime::AudioClipPtr _clip)
    {
        // TSound can be any component with gamePieceController and soundSfx fields; no common base
        // class is asked for.
        auto& sound = _piece.AddComponent<TSound>();
        sound.gamePieceController = &_controller;
        sound.soundSfx = std::move(_clip);
    }

    // Deploy once, wait until every piece is on the board, then move once.
    void BuildPhaseTree(GameObject& _gameplay)
    {
        // Both phases get the same winning row length; their rules differ in
        // AllowOnBoardPieceMovement alone.
        const std::int32_t winRow = settings.gameSettings.WinRowCount();
        // The tree's actions are given plain pointers to the phases, so scene.assets keeps the
        // phases alive; held by a local pointer alone they would be gone when this method returns.
        const auto& deploy = scene.assets.Keep(std::make_shared<const GamePhaseDeploy>(
            "Deploy", GameplayGameRules{.AllowOnBoardPieceMovement = false, .WinningPiecesInRow = winRow}));
        const auto& onBoard = scene.assets.Keep(std::make_shared<const GamePhaseOnBoard>(
            "Move", GameplayGameRules{.AllowOnBoardPieceMovement = true, .WinningPiecesInRow = winRow}));
        std::vector<std::unique_ptr<BehaviourTree::Task>> steps;
        steps.push_back(std::make_unique<GameplayBTChangeGamePhaseAction>(&deploy));
        // A sequence goes on after a success and stops at a failure. UntilSuccess holds it here
        // while pieces are still off the board, where the bare condition would fail the whole
        // sequence.
        steps.push_back(std::make_unique<BehaviourTree::UntilSuccess>(
            std::make_unique<GameplayBTAllPiecesDeployedCondition>()));
        steps.push_back(std::make_unique<GameplayBTChangeGamePhaseAction>(&onBoard));
        // Ownership passes upwards: the tasks to the sequence, the sequence to the tree, the tree
        // to the runner.
        _gameplay.AddComponent<BehaviourTree::BehaviourTreeRunner>().SetTree(
            std::make_unique<BehaviourTree::Tree>(
                std::make_unique<BehaviourTree::Sequence>(std::move(steps))));
    }

    ComposedScene& scene;
    const VersusSceneSettings& settings;
    const Seats& seats;
    // Taken from BoardSize().x alone and used in both directions, so the board is laid out as a
    // square.
    int side;
    GameObject& root;
};

} // namespace

Seat ComputerSeat(AIDifficulty _difficulty, const AISettings& _aiSettings)
{
    switch (_difficulty)
    {
    case AIDifficulty::Easy:
        return {SeatKind::Easy, _aiSettings};
    case AIDifficulty::Hard:
        return {SeatKind::Hard, _aiSettings};
    case AIDifficulty::Perfect:
        return {SeatKind::Perfect, _aiSettings};
    // Normal leaves the switch for the return below, which also serves a value outside the enum,
    // so every path returns a seat.
    case AIDifficulty::Normal:
        break;
    }
    return {SeatKind::Computer, _aiSettings};
}

void AddRound(ComposedScene& _scene, const VersusSceneSettings& _round, const Seats& _seats)
{
    // Checked ahead of Build, before any object of the round exists. One Perfect seat is enough,
    // whichever side it is on.
    if (std::ranges::find(_seats, SeatKind::Perfect, &Seat::kind) != _seats.end())
    {
        RequirePerfectBoard(_round.gameSettings.BoardSize());
    }
    RoundBuilder(_scene, _round, _seats).Build();
    _scene.seatKinds = {_seats[0].kind, _seats[1].kind};
    // The same function sizes the template piece, so the stored diameter matches the pieces on the
    // board.
    _scene.pieceDiameter = PieceDiameter(_round.pointSpacing);
}

} // namespace Quorvel::Game::Tessik::Scenes
