#include "runtime/render/DisplaySettings.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// The marks on the board of a two-player 3x3 round, drawn off-screen and sampled where they must show:
// just inside the ring round a point (outside the point's own disc, off the drawn lines).
class BoardMarksDrawingTest : public OfflineGameFixture
{
protected:
    void SetUp() override
    {
        world.ViewportSize() = {screen.Width(), screen.Height()};
        loop.SetPresenter(&presenter);
        Load("TwoPlayers3x3");
    }

    SDL_Color PixelAtWorld(Runtime::Vector3 _point) const
    {
        const Runtime::Vector3 pixel = Runtime::Camera::Main(world)->WorldToScreenPoint(_point);
        // Screen points count from the bottom, the renderer's pixels from the top.
        return screen.PixelAt(static_cast<int>(pixel.x), screen.Height() - 1 - static_cast<int>(pixel.y));
    }
    // _radius world units from a point, between the directions the drawn lines leave it in (up, and
    // up to the left), so that no line runs there.
    SDL_Color RingPixel(Cell _cell, float _radius) const
    {
        constexpr float between = 3.14159265f * 5.0f / 8.0f;
        return PixelAtWorld(PointPosition(_cell) +
                            Runtime::Vector3{_radius * std::cos(between), _radius * std::sin(between), 0.0f});
    }
    static bool Gold(SDL_Color _pixel) { return _pixel.r > 200 && _pixel.g > 160 && _pixel.b < 120; }
    static bool Background(SDL_Color _pixel) { return _pixel.r + _pixel.g + _pixel.b < 3 * 60; }
    void Save(const char* _name) const
    {
        screen.SaveScreenshot((std::filesystem::temp_directory_path() / _name).string());
    }

    // Inside the destination ring (0.63 across on this board), outside the point's disc (0.4 across).
    static constexpr float DestinationRing = 0.29f;
    Runtime::Screen screen{Runtime::ScreenMode::OffScreen, Runtime::DisplaySettings{}};
    Runtime::SdlPresenter presenter{screen};
};

TEST_F(BoardMarksDrawingTest, TheSelectedPiecesLegalDestinationsAreRingedAndOnlyThey)
{
    Frames(1);
    EXPECT_TRUE(Background(RingPixel({1, -1}, DestinationRing))) << "nothing is ringed before a selection";

    PressAt(PiecePosition(SparePiece(*ActivePlayer())));
    Frames(1);
    Save("tessik-marks-placing.png");
    for (const Cell cell : {Cell{0, 0, 0}, Cell{1, -1, 0}, Cell{2, -2, 0}})
        EXPECT_TRUE(Gold(RingPixel(cell, DestinationRing))) << "a piece to place may go to any free point";

    // Both place three pieces without a row; then the starter's (0, 0) may only slide to the centre.
    for (const Cell cell :
         {Cell{0, 0, 0}, Cell{1, 0, 0}, Cell{2, 0, 0}, Cell{0, -1, 0}, Cell{1, -2, 0}, Cell{2, -2, 0}})
        Place(cell);
    ASSERT_TRUE(RunUntil([&] { return ActivePlayer()->MetaData()->PlayerMoves.size() == 3; }, 5));
    Frames(5);
    PressAt(PiecePosition(*Point({0, 0}).GamePiece()));
    Frames(1);
    Save("tessik-marks-sliding.png");
    EXPECT_TRUE(Gold(RingPixel({1, -1}, DestinationRing))) << "the free neighbour along a line";
    EXPECT_TRUE(Background(RingPixel({0, -2}, DestinationRing))) << "a free point that is not connected";
    EXPECT_TRUE(Background(RingPixel({2, -1}, DestinationRing))) << "a free point that is not connected";
}

TEST_F(BoardMarksDrawingTest, TheWinningRowIsRingedAndCrossedOutAndTheLastMoveRinged)
{
    PressAt(PiecePosition(SparePiece(*ActivePlayer())));
    PressAt(PointPosition({1, -1}));
    Frames(30);
    const SDL_Color lastMove = RingPixel({1, -1}, 0.56f);
    EXPECT_GT(lastMove.r + lastMove.g + lastMove.b, 3 * 180) << "a light ring round the last move";

    Load("TwoPlayers3x3");
    WinTopRow(ActivePlayer()->MetaData()->playerName);
    Frames(2);
    Save("tessik-marks-won.png");
    const SDL_Color line = PixelAtWorld((PointPosition({0, 0}) + PointPosition({1, 0})) * 0.5f);
    EXPECT_TRUE(Gold(line)) << "the line through the row, over the board's own line: " << int(line.r) << ","
                            << int(line.g) << "," << int(line.b);
    for (const Cell cell : {Cell{0, 0, 0}, Cell{1, 0, 0}, Cell{2, 0, 0}})
        EXPECT_TRUE(Gold(RingPixel(cell, 0.56f))) << "a ring round each piece of the row";
    EXPECT_FALSE(Gold(RingPixel({1, -1}, 0.56f))) << "no ring round a point off the row";
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
