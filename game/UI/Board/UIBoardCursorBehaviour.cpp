/*
 * Turns stick, arrow-key and submit input into a ring that hops between board points and spare
 * pieces, and into presses for the player on turn. Each frame Update first settles whether the
 * board or the UI's navigation owns the keys, then moves the ring and, if asked, presses. Next and
 * Press use the person on turn without a null test, so they may be called only after that
 * ownership check.
 */
#include "game/UI/Board/UIBoardCursorBehaviour.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/input/InputState.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Transform.h"
#include "runtime/object/World.h"
#include "runtime/render/SpriteShapes.h"
#include "runtime/ui/EventSystem.h"

#include <cmath>
#include <limits>

namespace Quorvel::Game::Tessik::UI
{

namespace
{
constexpr int RingPixels = 96;
constexpr Runtime::Color RingColor{0.45f, 0.75f, 1.0f, 1.0f};
// How far the stick goes before it counts as a step.
constexpr float StickStep = 0.5f;

// The person whose turn it is, or none (the computer's or another device's turn, or no turn).
Engine::PlayerController* PersonOnTurn()
{
    const auto* turns = Engine::PlayersTurnManager::Instance();
    Engine::PlayerController* player = turns != nullptr ? turns->ActivePlayer() : nullptr;
    // A person is recognised by the PlayerInputManager on the player's object; a player without
    // that component gets no presses from here.
    return player != nullptr && player->Owner().GetComponent<Engine::PlayerInputManager>() != nullptr
               ? player
               : nullptr;
}

// Calls _visit with the world position of each point of the board and each spare piece of _player.
template <class TVisit> void ForEachTarget(const Engine::PlayerController& _player, TVisit&& _visit)
{
    const auto& lines = Engine::LevelPropsTileLineManger::Required();
    for (const Engine::LevelPropsTileData* point : Engine::LevelPropsTilesManager::Required().TileList())
        _visit(lines.PointPosition(*point));
    for (const auto& piece : _player.MetaData()->GamePieces)
    {
        // A piece on the board is skipped because the loop above already visited its point, so one
        // position is not offered twice.
        if (piece->MetaData()->TileData == nullptr)
            _visit(piece->Transform().Position());
    }
}
} // namespace

void UIBoardCursorBehaviour::Start()
{
    // The ring sits on a child object, so hiding it does not deactivate this component's own
    // object and stop its updates.
    auto& object = Owner().CreateChild("Cursor");
    ring = &object.AddComponent<Runtime::SpriteRenderer>();
    // The last argument is pixels per world unit: at a diameter of 0.9 the ring measures 1.125
    // units, so 96 / 1.125 is about 85.3. The factor 1.25 keeps the ring outside the piece.
    ring->Sprite(Runtime::SpriteShapes::Ring(RingPixels, 8, RingPixels / (pieceDiameter * 1.25f)));
    ring->Color(RingColor);
    ring->SortingOrder(sortingOrder);
    object.SetActive(false);
}

void UIBoardCursorBehaviour::Update()
{
    Engine::PlayerController* player = PersonOnTurn();
    const auto* gameState = Core::Engine::GameStateManager::Instance();
    const bool ownsKeys =
        player != nullptr && gameState != nullptr && gameState->State() == Core::Engine::GameState::Started;
    // Set on each frame, before the early return, so that navigation goes back to the UI as soon
    // as the turn or the game state takes the keys away.
    if (auto* events = Runtime::EventSystem::Current())
        events->SendNavigationEvents(!ownsKeys);
    if (!ownsKeys)
    {
        // While a person is on turn but the game is not in the Started state, the ring stays as it
        // is; it is hidden only when no person is on turn.
        if (player == nullptr)
            ring->Owner().SetActive(false);
        return;
    }
    const Runtime::InputState& input = World().Input();
    const Runtime::Vector2 stick{input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")};
    const bool stickOut = std::abs(stick.x) >= StickStep || std::abs(stick.y) >= StickStep;
    // A step needs the stick to have been inside the threshold on the frame before. Horizontal
    // readings of 0.2, 0.7, 0.9, 0.1 and 0.6 give steps at 0.7 and 0.6 only, so holding the stick
    // does not repeat.
    const bool step = stickOut && !stickHeld;
    stickHeld = stickOut;
    const bool press = input.GetButtonDown("Submit");
    // This return has to follow the update of stickHeld; otherwise a stick back at the centre
    // would go unnoticed and the next push would be lost.
    if (!step && !press)
        return;
    // A first key that is "Submit" both places the cursor and presses there, since the press below
    // still runs. Once set, placed stays true, so later turns start from the last cursor position.
    if (!placed)
    {
        // The first key shows the cursor on the middle point.
        cursor = Next({0, 0});
        placed = true;
    }
    else if (step)
    {
        // The stronger direction of the stick, so a diagonal push moves along one line.
        cursor =
            Next(std::abs(stick.x) >= std::abs(stick.y) ? Runtime::Vector2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                                        : Runtime::Vector2{0, stick.y > 0 ? 1.0f : -1.0f});
    }
    ring->Transform().Position(cursor);
    ring->Owner().SetActive(true);
    if (press)
        Press();
}

void UIBoardCursorBehaviour::OnDestroy()
{
    // Without this, destroying the component during a person's turn would leave the UI's
    // navigation switched off.
    if (auto* events = Runtime::EventSystem::Current())
        events->SendNavigationEvents(true);
}

Runtime::Vector3 UIBoardCursorBehaviour::Next(Runtime::Vector2 _direction) const
{
    const Engine::PlayerController* player = PersonOnTurn();
    // A zero direction drops the direction test and measures from the world origin instead of the
    // cursor.
    const bool toCentre = _direction.x == 0 && _direction.y == 0;
    const Runtime::Vector3 from = toCentre ? Runtime::Vector3{} : cursor;
    Runtime::Vector3 best = cursor;
    float bestDistance = std::numeric_limits<float>::max();
    ForEachTarget(*player,
                  [&](Runtime::Vector3 _target)
                  {
                      const float dx = _target.x - from.x, dy = _target.y - from.y;
                      // The direction is a unit step along one axis, so along is the progress made
                      // and across the sideways drift. Going right, a target at dx 2, dy 1 has
                      // along 2 and across 1 and qualifies; one at dx 1, dy 2 has across 2 and is
                      // refused.
                      const float along = dx * _direction.x + dy * _direction.y;
                      const float across = std::abs(dx * _direction.y - dy * _direction.x);
                      const float distance = dx * dx + dy * dy;
                      // The 0.01 margin excludes the target the cursor already stands on. Squared
                      // distances are enough for comparing, and on a tie the target visited first
                      // stays, so a board point wins over a spare piece.
                      if ((toCentre || (along > 0.01f && across <= along)) && distance < bestDistance)
                      {
                          best = _target;
                          bestDistance = distance;
                      }
                  });
    return best;
}

void UIBoardCursorBehaviour::Press()
{
    Engine::PlayerController* player = PersonOnTurn();
    // The arguments are built on the first press and reused, so the player, position and button
    // must be set again each time.
    if (!pressArgs)
        pressArgs.emplace(this);
    pressArgs->SetPlayer(this, player);
    pressArgs->SetMousePosition(this, cursor);
    pressArgs->SetMouseButton(this, 0);
    player->MouseDown(this, *pressArgs);
}

} // namespace Quorvel::Game::Tessik::UI
