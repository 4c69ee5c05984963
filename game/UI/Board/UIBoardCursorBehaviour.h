#pragma once

#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/space/Vector2.h"
#include "runtime/space/Vector3.h"

#include <optional>

namespace Quorvel::Game::Tessik::UI
{

// The board for the keyboard and the gamepad: the arrow keys or the stick ("Horizontal", "Vertical")
// move a ring over the board's points and the player's spare pieces, towards the nearest one in that
// direction; "Submit" (Enter, gamepad A) presses there through the player's MouseDownEvent, as a
// mouse press would. On a person's turn while the game runs the keys are the board's: the UI's
// navigation is off (the event system's SendNavigationEvents) until the turn or the game's state
// changes. The ring shows from the first key until the turn passes to someone who is not a person.
class UIBoardCursorBehaviour : public Runtime::Component
{
public:
    // World units: the pieces' diameter, which the ring is sized by.
    float pieceDiameter = 0.9f;
    int sortingOrder = 4;

    UIBoardCursorBehaviour() { ReceiveUpdates(true); }
    UIBoardCursorBehaviour(const UIBoardCursorBehaviour&) = delete;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The point or spare piece nearest to the cursor within 45 degrees of _direction; the cursor
    // itself when there is none.
    Runtime::Vector3 Next(Runtime::Vector2 _direction) const;
    void Press();

    Runtime::Ref<Runtime::SpriteRenderer> ring;
    std::optional<Engine::PlayerInputMouseDownEventArgs> pressArgs;
    Runtime::Vector3 cursor;
    bool placed = false;
    // The stick moves one step each time it leaves the centre.
    bool stickHeld = false;
};

} // namespace Quorvel::Game::Tessik::UI
