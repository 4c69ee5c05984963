/*
 * Renders a round to an off-screen picture and compares pixels with the colours expected at known
 * places of the board. World positions go through the main camera to a pixel, so the samples
 * follow the board's layout. Lines and points are tested for brightness, while pieces and
 * background are matched against their own colours within a tolerance.
 */
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "runtime/render/DisplaySettings.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "tests/scenes/VersusRoundFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Draws a 3 x 3 round off-screen and samples the pixels where the board's parts must show.
class VersusDrawingTest : public VersusRoundFixture
{
protected:
    // The size and the presenter are set before the scene starts, because Start already runs
    // frames and these must be drawn to this screen.
    void SetUp() override
    {
        world.ViewportSize() = {screen.Width(), screen.Height()};
        loop.SetPresenter(&presenter);
        Start(ThreeByThree());
    }

    SDL_Color PixelAtWorld(Runtime::Vector3 _point) const
    {
        const Runtime::Vector3 pixel = Runtime::Camera::Main(world)->WorldToScreenPoint(_point);
        // Screen points count from the bottom, the renderer's pixels from the top.
        return screen.PixelAt(static_cast<int>(pixel.x), screen.Height() - 1 - static_cast<int>(pixel.y));
    }

    static void ExpectNear(SDL_Color _drawn, Runtime::Color _expected, const char* _what)
    {
        // Allows 24 steps of 255 either way: a channel of 0.5 is 127.5, so bytes from 104 to 151
        // pass.
        const auto near = [](std::uint8_t _byte, float _channel)
        { return std::abs(_byte - _channel * 255.0f) <= 24.0f; };
        EXPECT_TRUE(near(_drawn.r, _expected.r) && near(_drawn.g, _expected.g) && near(_drawn.b, _expected.b))
            << _what << ": drawn " << int(_drawn.r) << "," << int(_drawn.g) << "," << int(_drawn.b);
    }

    Runtime::Color PieceColor(int _player) const
    {
        // This is the colour of a piece that is not selected, so a sampled piece must not be
        // selected at the time.
        return Player(_player).MetaData()->GamePieces[0]->MetaData()->Skin->unSelectedColor;
    }

    // Has to stay declared before the presenter, which is built from it and destroyed first.
    Runtime::Screen screen{Runtime::ScreenMode::OffScreen, Runtime::DisplaySettings{}};
    Runtime::SdlPresenter presenter{screen};
};

TEST_F(VersusDrawingTest, ShowsLinesPointsAndBothPlayersPieces)
{
    Frames(1);
    const Runtime::Color background = Runtime::Camera::Main(world)->backgroundColor;
    const Runtime::Vector3 topLeft = PointPosition({0, 0});
    const Runtime::Vector3 topMiddle = PointPosition({1, 0});
    const Runtime::Vector3 halfway = (topLeft + topMiddle) * 0.5f;
    // The middle between corner and centre lies on the diagonal, so the sample is raised by 0.4
    // into the gap below the top row.
    const Runtime::Vector3 offTheLines =
        (PointPosition({0, 0}) + PointPosition({1, -1})) * 0.5f + Runtime::Vector3{0.0f, 0.4f, 0.0f};

    const SDL_Color line = PixelAtWorld(halfway);
    // The sum must pass 360, an average of 120 a channel, whatever the hue.
    EXPECT_GT(line.r + line.g + line.b, 3 * 120) << "the top row is drawn between its points";
    ExpectNear(PixelAtWorld(offTheLines), background, "between the lines");
    const SDL_Color point = PixelAtWorld(PointPosition({1, -1}));
    EXPECT_GT(point.r + point.g + point.b, 3 * 180) << "the centre point is a light disc";
    ExpectNear(PixelAtWorld(PiecePosition(*Player(0).MetaData()->GamePieces[0])), PieceColor(0),
               "player one");
    ExpectNear(PixelAtWorld(PiecePosition(*Player(1).MetaData()->GamePieces[0])), PieceColor(1),
               "player two");
}

TEST_F(VersusDrawingTest, APlacedPieceCoversItsPoint)
{
    // Player one starts in these settings, hence the colour of player 0 below.
    Place({1, -1});
    Frames(1);
    ExpectNear(PixelAtWorld(PointPosition({1, -1})), PieceColor(0), "the placed piece");
}

TEST_F(VersusDrawingTest, WritesAScreenshotOfTheBoard)
{
    // Named per process: another checkout may run this test at the same time.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tessik-versus-round-" + std::to_string(::getpid()) + ".png");
    // A file left under the same name would let the size check pass without a new screenshot.
    std::filesystem::remove(path);
    screen.SaveScreenshot(path.string());
    // file_size throws if nothing was written, which fails the test as well.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
