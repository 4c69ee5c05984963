/*
 * Attaches a screen to RenderSystem for the presenter's lifetime and takes each frame through
 * input, drawing and presenting. The screen is held by reference, so it must outlive the
 * presenter.
 */
#include "runtime/render/SdlPresenter.h"

#include "runtime/input/InputState.h"
#include "runtime/log/Log.h"
#include "runtime/object/World.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/render/Screen.h"
#include "runtime/render/WorldView.h"
#include "runtime/space/Camera.h"

namespace Runtime
{
namespace
{

// Half the height of the view, so 5 shows 10 units from bottom to top.
constexpr float DefaultOrthographicSize = 5.0f;
constexpr Color DefaultBackground{0.1f, 0.1f, 0.12f, 1.0f};

} // namespace

SdlPresenter::SdlPresenter(Screen& _screen) : screen(_screen)
{
    RenderSystem::Attach(&screen);
}

SdlPresenter::~SdlPresenter()
{
    // Detaches only its own screen; if another has been attached since, that one stays.
    if (RenderSystem::AttachedScreen() == &screen)
        RenderSystem::Attach(nullptr);
}

void SdlPresenter::ScreenshotAtFrame(std::string _path, std::uint64_t _frame)
{
    screenshotPath = std::move(_path);
    screenshotFrame = _frame;
    // A new request forgets the last result. Present compares for equality, so a frame number
    // already passed will not be captured.
    screenshotWritten = screenshotFailed = false;
}

void SdlPresenter::BeginFrame(World& _world)
{
    if (_world.Input().GetKeyDown(KeyCode::F11) && screen.Mode() == ScreenMode::Window)
        screen.FullScreen(!screen.FullScreen());
    _world.ViewportSize() = {screen.Width(), screen.Height()};
}

void SdlPresenter::Draw(World& _world)
{
    // Taken again because the window may have changed size since BeginFrame.
    _world.ViewportSize() = {screen.Width(), screen.Height()};
    const Camera* camera = Camera::Main(_world);
    const WorldView view =
        camera != nullptr
            ? WorldView::Orthographic(camera->Transform().Position(), camera->OrthographicSizeInUse(),
                                      screen.Width(), screen.Height())
            : WorldView::Orthographic({}, DefaultOrthographicSize, screen.Width(), screen.Height());
    RenderSystem::DrawFrame(_world, view, camera != nullptr ? camera->backgroundColor : DefaultBackground);
}

void SdlPresenter::Present()
{
    // Counted before the comparison, so the first frame is 1 and the default screenshotFrame of 0
    // matches none.
    ++presentedFrames;
    // Read before presenting: after a present a window's back buffer holds nothing defined.
    if (presentedFrames == screenshotFrame && !screenshotPath.empty())
    {
        try
        {
            screen.SaveScreenshot(screenshotPath);
            screenshotWritten = true;
            Log::Info("Screenshot written to " + screenshotPath);
        }
        catch (const std::runtime_error& error)
        {
            // A failed screenshot is recorded but does not stop the loop; the frame is still
            // presented.
            Log::Error(error.what());
            screenshotFailed = true;
        }
    }
    screen.Present();
}

} // namespace Runtime
