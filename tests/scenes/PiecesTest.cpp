/*
 * Checks two things about the pieces of a 3 x 3 round: pausing stops a slide where it is, and a
 * skin chosen for one player ends up on that player's pieces alone. Both tests play through
 * VersusRoundFixture and then read the pieces' metadata. The skin manager and its template are
 * created before Start, so they are already in the world when the scene is built.
 */
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/scenes/VersusRoundFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class PiecesTest : public VersusRoundFixture
{
protected:
    static const Engine::PlayerPropsGamePieceSkinMetaData&
    SkinOf(const Engine::PlayerPropsGamePieceController& _piece)
    {
        return *_piece.MetaData()->Skin;
    }
};

TEST_F(PiecesTest, APausedGameFreezesASlidingPieceUntilPlayResumes)
{
    Start(ThreeByThree());
    Engine::PlayerPropsGamePieceController& piece = SparePiece(Player(0));
    PressAt(PiecePosition(piece));
    PressAt(PointPosition({0, 0}));
    ASSERT_TRUE(piece.MetaData()->IsInMotion);

    auto& gameState = *Core::Engine::GameStateManager::Instance();
    gameState.SetState(Core::Engine::GameState::Paused);
    Frames(2); // the state follows its change one delivery later
    // Read only after those two frames: until the paused state arrives the piece may still slide,
    // and an earlier reading could differ from the one 120 frames later.
    const Runtime::Vector3 frozenAt = PiecePosition(piece);
    Frames(120);
    EXPECT_EQ(PiecePosition(piece), frozenAt);
    EXPECT_EQ(ActivePlayer(), &Player(0));

    gameState.SetState(Core::Engine::GameState::Started);
    // The turn passes on only once the slide is over, so waiting for player two also waits for the
    // piece to arrive at (0,0).
    ASSERT_TRUE(RunUntil([&] { return ActivePlayer() == &Player(1); }));
    EXPECT_EQ(PiecePosition(piece), PointPosition({0, 0}));
}

TEST_F(PiecesTest, APlayersChosenSkinReplacesTheScenesAndKeepsItsTints)
{
    // A bundle kept across loads, holding one skin template; chosen for player one (ID 1) only.
    Engine::PlayerPropsGamePieceSkinMetaData* templateSkin = nullptr;
    {
        Runtime::World::AwakeBatch batch(world);
        Runtime::GameObject& bundle = world.CreateGameObject("Skins");
        bundle.SetActive(false);
        Runtime::GameObject& star = bundle.CreateChild("Star");
        auto& sprite = star.AddComponent<Runtime::SpriteRenderer>();
        templateSkin = &star.AddComponent<Engine::PlayerPropsGamePieceSkinMetaData>();
        templateSkin->SpriteRenderer = &sprite;
        auto& skins =
            world.CreateGameObject("SkinManager").AddComponent<Engine::PlayerPropsGamePieceSkinManager>();
        // The key 1 is the player's ID, not the index 0 that Player() takes, and "Star" repeats
        // the name of the bundle's child.
        skins.ActiveSkinAssetBundles[1] = {1, "Star", &bundle};
    }
    Start(ThreeByThree());

    for (const auto& piece : Player(0).MetaData()->GamePieces)
    {
        const Engine::PlayerPropsGamePieceSkinMetaData& skin = SkinOf(*piece);
        EXPECT_EQ(skin.Owner().Name(), "Star(Clone)");
        EXPECT_TRUE(skin.Owner().IsChildOf(piece->Owner()));
        // The template is given no tint above, so a colour other than white points to the skin
        // that the scene had put there.
        EXPECT_NE(skin.unSelectedColor, Runtime::Color::White()) << "the scene's tints are kept";
        EXPECT_EQ(skin.SpriteRenderer->Color(), skin.unSelectedColor);
    }
    for (const auto& piece : Player(1).MetaData()->GamePieces)
        EXPECT_EQ(SkinOf(*piece).Owner().Name(), "Skin") << "no skin chosen for player two";
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
