#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/input/KeyCode.h"
#include "runtime/object/Transform.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/EventSystem.h"
#include "tests/scenes/OfflineGameFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class BoardCursorTest : public OfflineGameFixture
{
protected:
    void Tap(Runtime::KeyCode _key)
    {
        world.Input().PressKey(_key);
        Frames(1);
        world.Input().ReleaseKey(_key);
        Frames(2);
    }
    void Stick(int _slot, float _x)
    {
        world.Input().SetGamepadAxis(_slot, 0, _x);
        Frames(1);
        world.Input().SetGamepadAxis(_slot, 0, 0.0f);
        Frames(2);
    }
    void PressA(int _slot)
    {
        world.Input().SetGamepadButton(_slot, 0, true);
        Frames(1);
        world.Input().SetGamepadButton(_slot, 0, false);
        Frames(2);
    }
    Runtime::SpriteRenderer* Cursor()
    {
        for (auto* sprite : world.FindObjectsOfType<Runtime::SpriteRenderer>(true))
            if (sprite->Owner().Name() == "Cursor")
                return sprite;
        return nullptr;
    }
};

// With the keys alone a person walks the cursor to a spare piece, picks it, steps back onto the board
// and places it there: the same presses as the mouse's; the other person does the same with the
// gamepad's stick and A. Meanwhile the keys move no focus over the HUD's controls.
TEST_F(BoardCursorTest, KeysAndTheGamepadPickASparePieceAndPlaceIt)
{
    Load("TwoPlayers3x3");
    ASSERT_NE(Cursor(), nullptr);
    EXPECT_FALSE(Cursor()->Owner().ActiveInHierarchy()) << "hidden until a key is used";
    Engine::PlayerController* player = ActivePlayer();
    // Seat one's spares stand left of the board, seat two's right of it.
    const bool left = player == Engine::PlayersTurnManager::Instance()->Players().at(0).Get();
    const auto outwards = left ? Runtime::KeyCode::LeftArrow : Runtime::KeyCode::RightArrow;
    const auto inwards = left ? Runtime::KeyCode::RightArrow : Runtime::KeyCode::LeftArrow;
    for (int i = 0; i < 4; ++i)
        Tap(outwards);
    ASSERT_TRUE(Cursor()->Owner().ActiveInHierarchy());
    const Runtime::Vector3 spare = Cursor()->Transform().Position();
    Tap(Runtime::KeyCode::Return);
    ASSERT_TRUE(RunUntil([&] { return player->MetaData()->SeletedPiece.Get() != nullptr; }))
        << "Enter on a spare piece selects it; the cursor is at " << spare.x << "," << spare.y;
    const Engine::PlayerPropsGamePieceController* piece = player->MetaData()->SeletedPiece.Get();
    EXPECT_EQ(piece->MetaData()->TileData, nullptr);

    Tap(inwards);
    const Runtime::Vector3 point = Cursor()->Transform().Position();
    Tap(Runtime::KeyCode::Return);
    ASSERT_TRUE(RunUntil([&] { return piece->MetaData()->TileData != nullptr && ActivePlayer() != player; }))
        << "Enter on a free point places the piece there and the turn passes";
    Frames(30);
    const Runtime::Vector3 placed = piece->Transform().Position();
    EXPECT_NEAR(placed.x, point.x, 0.01f);
    EXPECT_NEAR(placed.y, point.y, 0.01f);
    EXPECT_EQ(Runtime::EventSystem::Current()->CurrentSelected(), nullptr) << "the HUD took the keys";

    // The other person, on the other side, with the gamepad.
    const int pad = world.Input().ConnectGamepad("Test pad");
    Engine::PlayerController* other = ActivePlayer();
    const float out = left ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i)
        Stick(pad, out);
    PressA(pad);
    ASSERT_TRUE(RunUntil([&] { return other->MetaData()->SeletedPiece.Get() != nullptr; }));
    const Engine::PlayerPropsGamePieceController* second = other->MetaData()->SeletedPiece.Get();
    Stick(pad, -out);
    PressA(pad);
    ASSERT_TRUE(
        RunUntil([&] { return second->MetaData()->TileData != nullptr && ActivePlayer() == player; }));
    EXPECT_NE(second->MetaData()->TileData, piece->MetaData()->TileData);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
