/*
 * Assembles a complete board game scene for two players under one root object. VersusSettings
 * fills in the rules, and BuildVersusScene passes them to a short-lived VersusSceneBuilder, which
 * creates the camera, game state, board, players, phase tree and status line in turn. The order of
 * these steps matters, because components look for or subscribe to earlier ones while they are
 * being created. The builder holds references only; the tile and the phases, which components use
 * by plain pointer, are owned by the SceneAssets component on the root.
 */
#include "scenes/VersusScene.h"

#include "core/Engine/Common/MVCBase/UpdateManager.h"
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
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "scenes/SceneAssets.h"
#include "scenes/VersusStatusLabel.h"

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
// Pieces are drawn last, so a piece placed on a point covers both the point and the lines that
// meet there.
constexpr int PiecesOrder = 2;

constexpr Runtime::Color LineColor{0.72f, 0.68f, 0.58f, 1.0f};
constexpr Runtime::Color PointColor{0.86f, 0.86f, 0.88f, 1.0f};
// Used for selected points and for selected pieces of either player, so it must differ from both
// player colours.
constexpr Runtime::Color SelectedColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Runtime::Color PlayerOneColor{0.22f, 0.78f, 0.45f, 1.0f};
constexpr Runtime::Color PlayerTwoColor{0.9f, 0.3f, 0.3f, 1.0f};

// The key under which the sprite is registered. The tile refers to its sprite by this name and not
// by pointer.
constexpr const char* PointSpriteName = "BoardPoint";
// The point's disc in its cell's sprite, as a fraction of the cell.
constexpr float PointDiscFraction = 0.1f;

// A board point: a small disc in the middle of a transparent cell-sized sprite, since the tile map
// stretches a cell's sprite over the whole cell.
Runtime::SpritePtr PointSprite()
{
    // The sprite library may still hold the sprite from an earlier versus scene, in which case the
    // pixels are not computed again.
    if (Runtime::SpritePtr known = Runtime::SpriteLibrary::Find(PointSpriteName))
    {
        return known;
    }
    constexpr int size = 128;
    // 128 * 0.1 = 12.8 pixels. The fraction sets the radius, so the disc is a fifth of the cell
    // wide: 0.4 units in a cell of 2.
    constexpr float radius = size * PointDiscFraction;
    // Four bytes per pixel, all white and opaque at first. The loop changes only the alpha, so the
    // colour comes from the tile's tint.
    std::vector<std::uint8_t> pixels(size * size * 4, 255);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // Measured from the middle of the pixel, hence the 0.5. The centre of the sprite lies
            // at 64, between pixels 63 and 64, which keeps the disc symmetrical.
            const float distance = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); // one pixel of soft rim
            // Offset 3 is the alpha byte of the pixel. Coverage is 1 up to a distance of 12.3, one
            // half at 12.8 and 0 from 13.3 on; one half is stored as 127, as the cast drops the
            // fraction.
            pixels[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
                static_cast<std::uint8_t>(coverage * 255.0f);
        }
    }
    auto sprite = std::make_shared<const Runtime::Sprite>(PointSpriteName, size, size, std::move(pixels));
    Runtime::SpriteLibrary::Register(PointSpriteName, sprite);
    return sprite;
}

// What differs between the two players' pieces on screen. BuildPlayers fills it with aggregate
// initialisation, so the order of the fields matters.
struct PlayerLook
{
    Runtime::Color color;
    // Where the first spare piece waits, and the step to the next one.
    Runtime::Vector3 sparesOrigin;
    // A positive distance; BuildPlayer negates it, so that the spares run downwards from the
    // origin.
    float sparesStep = 1.0f;
};

// Builds one scene and is then thrown away. It keeps the settings by reference, so they must
// outlive the call to Build. The root is initialised before the update manager and the assets,
// which are added to it, so the declaration order of the members must stay as it is.
class VersusSceneBuilder
{
public:
    VersusSceneBuilder(Runtime::World& _world, const VersusSceneSettings& _settings)
        : settings(_settings), side(_settings.gameSettings.BoardSize().x),
          root(_world.CreateGameObject("Versus")),
          updateManager(root.AddComponent<Core::Engine::UpdateManager>()),
          assets(root.AddComponent<SceneAssets>())
    {
    }

    // The end-game and gameplay objects are created early and kept by reference, because their
    // in-a-row behaviours and the recorder are added only after the board exists. The players
    // follow the board, and the phase tree comes after the players whose pieces its condition
    // waits for.
    void Build()
    {
        BuildCamera();
        GameObject& endGame = BuildGameState();
        BuildSettings();
        GameObject& gameplay = BuildGameplay();
        BuildBoard();
        gameplay.AddComponent<GameplayGamePiecesInARowBehaviour>();
        gameplay.AddComponent<LevelPropsTilesStateRecorderBehaviour>();
        endGame.AddComponent<EndGameGamePiecesInARowBehaviour>();
        BuildPlayers();
        BuildPhaseTree(gameplay);
        BuildStatusLine();
    }

private:
    using GameObject = Runtime::GameObject;

    // The distance between the outermost points, not the width of the cells: 3 points at a spacing
    // of 2 give 4, and 5 points at 1.5 give 6.
    float BoardExtent() const { return static_cast<float>(side - 1) * settings.pointSpacing; }
    // Half the spacing, so that pieces on neighbouring points keep a gap, but at most 0.9. A
    // spacing of 2 gives 0.9, and 1.5 gives 0.75.
    float PieceDiameter() const { return std::min(0.9f, settings.pointSpacing * 0.5f); }

    // Adds a manager and connects it to the scene's one update manager. T needs an updateManager
    // member, and the pointer is set only after AddComponent returns, so T's constructor cannot
    // use it.
    template <class T> T& AddManager(GameObject& _object)
    {
        T& manager = _object.AddComponent<T>();
        manager.updateManager = &updateManager;
        return manager;
    }

    void BuildCamera()
    {
        // The orthographic size is half the height of the view. The 3x3 board gives 4 * 0.5 + 1.7
        // = 3.7, and the 5x5 board gives 4.7.
        auto& camera = root.CreateChild("Main Camera").AddComponent<Runtime::Camera>();
        // The board with a margin for the status line above it.
        camera.orthographicSize = BoardExtent() * 0.5f + 1.7f;
    }

    // Returns the end-game object and not the game state, because Build adds the in-a-row check to
    // it once the board is there.
    GameObject& BuildGameState()
    {
        // The end-game controller first: the game state manager subscribes to it at creation.
        GameObject& endGame = root.CreateChild("EndGame");
        endGame.AddComponent<Core::Engine::EndGameController>();
        GameObject& gameState = root.CreateChild("GameState");
        gameState.AddComponent<Core::Engine::GameStateController>();
        AddManager<Core::Engine::GameStateManager>(gameState);
        return endGame;
    }

    void BuildSettings()
    {
        AddManager<GameSettingsManager>(root.CreateChild("GameSettings")).gameSettings =
            settings.gameSettings;
    }

    GameObject& BuildGameplay()
    {
        GameObject& gameplay = root.CreateChild("Gameplay");
        gameplay.AddComponent<GameplayController>();
        AddManager<GameplayManager>(gameplay);
        return gameplay;
    }

    void BuildBoard()
    {
        GameObject& board = root.CreateChild("Board");
        auto& tileController = board.AddComponent<LevelPropsTileController>();
        board.CreateChild("History").AddComponent<LevelPropsTileMetaData>();

        GameObject& points = board.CreateChild("Points");
        auto& tilemap = points.AddComponent<Runtime::Tilemap>();
        // With 3 points at a spacing of 2 the map moves to (-3, 1). Cell x = 0 has its middle at 1
        // - 3 = -2 and cell x = 2 at 5 - 3 = 2; cell y = 0 lands at 1 + 1 = 2 and cell y = -2 at
        // -3 + 1 = -2.
        const float spacing = settings.pointSpacing;
        tilemap.cellSize = {spacing, spacing, 0.0f};
        // Cells run x = 0 ... side-1 and y = 0 ... -(side-1); this centres them on the origin.
        points.Transform().LocalPosition({-side * spacing * 0.5f, (side - 2) * spacing * 0.5f, 0.0f});
        // One tile object serves every cell, so its colours are common to the whole board.
        auto tile = std::make_shared<LevelPropsTile>();
        tile->defaultColor = PointColor;
        tile->selectedColor = SelectedColor;
        tile->tileData.sprite = PointSpriteName;
        tile->tileData.color = PointColor;
        // Called for its side effect: it registers the sprite under the name just given to the
        // tile. The returned pointer is not needed here.
        PointSprite();
        for (int x = 0; x < side; ++x)
        {
            for (int y = 0; y < side; ++y)
            {
                // Rows go down from 0, so y is negated: on a 5x5 board the cells reach from y = 0
                // to y = -4.
                tilemap.SetTile({x, -y, 0}, tile);
            }
        }
        // Must follow the loop, because the move leaves the local pointer empty.
        assets.Keep(std::move(tile));
        points.AddComponent<Runtime::TilemapRenderer>().SortingOrder(PointsOrder);
        points.AddComponent<Runtime::TilemapCollider2D>();

        auto& line = board.CreateChild("Lines").AddComponent<Runtime::LineRenderer>();
        // Scales with the board: 0.12 units at a spacing of 2 and 0.09 at 1.5.
        line.Width(0.06f * spacing);
        line.StartColor(LineColor);
        line.EndColor(LineColor);
        line.SortingOrder(LinesOrder);

        // Settings, then points, then lines, then the input that reads both.
        AddManager<LevelPropsTilesManager>(board).tileController = &tileController;
        AddManager<LevelPropsTileLineManger>(board).line = &line;
        AddManager<LevelPropsTilesInputManager>(board).tileController = &tileController;
    }

    void BuildPlayers()
    {
        GameObject& players = root.CreateChild("Players");
        AddManager<PlayersTurnManager>(players).activePlayerIndex = settings.startingPlayerIndex;
        // The spares wait two units outside the outermost points: at x = -4 and 4 on the 3x3
        // board, and at -5 and 5 on the 5x5 board.
        const float sparesX = BoardExtent() * 0.5f + 2.0f;
        // The column of spares is no taller than the board, and the step is at most 1.1. Three
        // pieces on an extent of 4 give min(1.1, 4 / 2) = 1.1. The max keeps the divisor at 1 when
        // a player has a single piece.
        const float sparesStep =
            std::min(1.1f, BoardExtent() / std::max(1, settings.gameSettings.GamePiecesPerPlayer() - 1));
        // Centres the column on y = 0. Three pieces at a step of 1.1 start at 1.1 and end at -1.1;
        // a single piece sits at 0.
        const float sparesTop = sparesStep * (settings.gameSettings.GamePiecesPerPlayer() - 1) * 0.5f;
        BuildPlayer<PlayerOneManager>(players, settings.playerOneName,
                                      {PlayerOneColor, {-sparesX, sparesTop, 0.0f}, sparesStep});
        BuildPlayer<PlayerTwoManager>(players, settings.playerTwoName,
                                      {PlayerTwoColor, {sparesX, sparesTop, 0.0f}, sparesStep});
    }

    // The pieces manager and the controller come before the player manager, which collects the pieces
    // at its creation; the pieces manager comes before the template piece, so that it copies a piece
    // that has not been created yet and every copy is created afresh.
    template <class TManager>
    void BuildPlayer(GameObject& _players, const std::string& _name, const PlayerLook& _look)
    {
        GameObject& player = _players.CreateChild(_name);
        GameObject& controllerObject = player.CreateChild("Controller");
        auto& controller = controllerObject.AddComponent<PlayerController>();
        auto& metaData = controllerObject.CreateChild("MetaData").AddComponent<PlayerMetaData>();
        metaData.playerName = _name;
        // Here the parent is the player's game object; in the meta data of a piece, parentPlayer
        // is the player's controller.
        metaData.parentPlayer = &player;

        auto& selection = controllerObject.AddComponent<PlayerSelectionBehaviour>();
        selection.playerMetaData = &metaData;
        selection.playerController = &controller;
        controllerObject.AddComponent<PlayerMoveRecorderBehaviour>().playerController = &controller;
        controllerObject.AddComponent<PlayerInputManager>().playerController = &controller;

        GameObject& pieces = player.CreateChild("Pieces");
        pieces.Transform().LocalPosition(_look.sparesOrigin);
        auto& piecesManager = pieces.AddComponent<PlayerPropsGamePiecesManager>();
        // The negative y puts each further spare below the one before it, starting from the
        // position of the pieces object.
        piecesManager.padding = {0.0f, -_look.sparesStep};
        // Lives on the controller object but works on the pieces of the sibling object, so it
        // needs both pointers.
        auto& piecesInput = AddManager<PlayerPropsGamePiecesInputManager>(controllerObject);
        piecesInput.gamePiecesManager = &piecesManager;
        piecesInput.playerController = &controller;
        piecesManager.gamePiecePrefab = &BuildPiece(pieces, controller, _look.color);

        AddManager<TManager>(player);
    }

    // Builds the template piece of one player and returns its controller, which becomes the prefab
    // of the pieces manager. Every behaviour added here points back to this controller or to the
    // owner.
    PlayerPropsGamePieceController& BuildPiece(GameObject& _pieces, PlayerController& _owner,
                                               Runtime::Color _color)
    {
        GameObject& piece = _pieces.CreateChild("Piece");
        auto& controller = piece.AddComponent<PlayerPropsGamePieceController>();
        const float diameter = PieceDiameter();
        // Half the drawn diameter, so the area that can be hit matches the visible disc.
        piece.AddComponent<Runtime::CircleCollider2D>().radius = diameter * 0.5f;
        // Added before the three sound behaviours, which sit on the same object.
        piece.AddComponent<Runtime::AudioSource>();

        GameObject& skinObject = piece.CreateChild("Skin");
        auto& sprite = skinObject.AddComponent<Runtime::SpriteRenderer>();
        constexpr int spritePixels = 96;
        // The second argument is pixels per unit, chosen so that 96 pixels span the piece's
        // diameter: 96 / 0.75 = 128 on the 5x5 board.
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

    // Works for any behaviour with a gamePieceController and a soundSfx member. The clip is taken
    // by value and moved into place.
    template <class TSound>
    static void AddSound(GameObject& _piece, PlayerPropsGamePieceController& _controller,
                         Runtime::AudioClipPtr _clip)
    {
        auto& sound = _piece.AddComponent<TSound>();
        sound.gamePieceController = &_controller;
        sound.soundSfx = std::move(_clip);
    }

    // Deploy once, wait until every piece is on the board, then move once.
    void BuildPhaseTree(GameObject& _gameplay)
    {
        // Both phases ask for the same number in a row, so a player can win while still deploying.
        // They differ only in whether pieces on the board may move.
        const std::int32_t winRow = settings.gameSettings.WinRowCount();
        // Keep returns a reference to the object on the heap, so its address stays valid for the
        // tree's action while the root's SceneAssets owns it.
        const auto& deploy = assets.Keep(std::make_shared<const GamePhaseDeploy>(
            "Deploy", GameplayGameRules{.AllowOnBoardPieceMovement = false, .WinningPiecesInRow = winRow}));
        const auto& onBoard = assets.Keep(std::make_shared<const GamePhaseOnBoard>(
            "Move", GameplayGameRules{.AllowOnBoardPieceMovement = true, .WinningPiecesInRow = winRow}));
        // Filled by push_back, because an initialiser list would have to copy the unique pointers.
        std::vector<std::unique_ptr<BehaviourTree::Task>> steps;
        steps.push_back(std::make_unique<GameplayBTChangeGamePhaseAction>(&deploy));
        // The condition fails as long as a piece is still waiting. The wrapper keeps trying it, so
        // that the sequence stays at this step and does not end before the move phase.
        steps.push_back(std::make_unique<BehaviourTree::UntilSuccess>(
            std::make_unique<GameplayBTAllPiecesDeployedCondition>()));
        steps.push_back(std::make_unique<GameplayBTChangeGamePhaseAction>(&onBoard));
        _gameplay.AddComponent<BehaviourTree::BehaviourTreeRunner>().SetTree(
            std::make_unique<BehaviourTree::Tree>(
                std::make_unique<BehaviourTree::Sequence>(std::move(steps))));
    }

    void BuildStatusLine()
    {
        GameObject& canvasObject = root.CreateChild("Status");
        canvasObject.AddComponent<Runtime::Canvas>();
        GameObject& labelObject = canvasObject.CreateChild("Label");
        // Anchored to the middle of the top edge. The label's centre is 44 units below that edge,
        // so a height of 56 covers 16 to 72.
        labelObject.AddComponent<Runtime::RectTransform>().Place({0.5f, 1.0f}, {0.0f, -44.0f},
                                                                 {1200.0f, 56.0f});
        auto& label = labelObject.AddComponent<Runtime::TextLabel>();
        label.FontSize(30.0f);
        label.Alignment(Runtime::TextAnchor::MiddleCenter);
        // The label is 1200 units wide and would otherwise catch clicks meant for what lies behind
        // it.
        label.RaycastTarget(false);
        canvasObject.AddComponent<VersusStatusLabel>().label = &label;
    }

    // Not a copy: valid only while the caller's settings exist, so built components must not keep
    // a pointer into it.
    const VersusSceneSettings& settings;
    // Taken from the x of the board size alone, so the builder assumes a square board.
    int side;
    GameObject& root;
    Core::Engine::UpdateManager& updateManager;
    SceneAssets& assets;
};

} // namespace

// Fills in what differs between the boards plus the fixed turn rules. Fields not set here, such as
// the piece speed and the player names, keep the defaults of the struct. Versus5x5 passes 5, 5, 4
// and 1.5: five pieces each on a 5x5 board, with four in a row to win.
VersusSceneSettings VersusSettings(std::int32_t _side, std::int32_t _piecesPerPlayer,
                                   std::int32_t _winRowCount, float _pointSpacing)
{
    VersusSceneSettings settings;
    settings.gameSettings.boardSize = {_side, _side};
    settings.gameSettings.gamePiecesPerPlayer = _piecesPerPlayer;
    settings.gameSettings.winRowCount = _winRowCount;
    settings.gameSettings.maxPlayers = 2;
    // Takes effect together with enablePlayerTurnTime, so the two belong together when the turn
    // limit is changed.
    settings.gameSettings.playerTurnTime = 30;
    settings.gameSettings.enablePlayerTurnTime = true;
    settings.pointSpacing = _pointSpacing;
    return settings;
}

void BuildVersusScene(Runtime::World& _world, const VersusSceneSettings& _settings)
{
    // The builder is a temporary that ends with this statement; the scene lives on in the world's
    // objects.
    VersusSceneBuilder(_world, _settings).Build();
}

} // namespace Quorvel::Game::Tessik::Scenes
