/*
 * Builds the online box in the canvas's top-right corner: avatar, name, log-in button, error text
 * and a leaderboard button. The status behaviour gets pointers to the first four; the leaderboard
 * button is not handed to it and only loads its scene.
 */
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "core/UI-Online/UIOnlineController.h"
#include "core/UI-Online/UIOnlinePlayFabOnlineStatusBehaviour.h"
#include "runtime/render/SpriteShapes.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace MenuKit;

void AddOnlineStatus(ComposedScene& _scene, Runtime::GameObject& _canvas)
{
    auto& status = _canvas.CreateChild("OnlineStatus");
    // Anchored 16 units inside the corner. The width of 350 is the 58 left for the avatar plus the
    // 292 of the name panel; in the button row, 188 + 162 ends at the same edge.
    status.AddComponent<Runtime::RectTransform>().Place({1, 1}, {-16, -16}, {350, 112}, {1, 1});
    auto& controller = _scene.AddRegistered<Core::UIOnline::UIOnlineController>(status);
    auto& panel = status.AddComponent<Core::UIOnline::UIOnlinePlayFabOnlineStatusBehaviour>();
    panel.uiOnlineController = &controller;

    auto& icon = status.CreateChild("Avatar");
    Place(icon, 0, 0, 48, 48);
    auto& image = icon.AddComponent<Runtime::Image>();
    image.Sprite(Runtime::SpriteShapes::Disc(48));
    image.PreserveAspect(true);
    panel.avatarIcon = &image;

    auto& name = status.CreateChild("NamePanel");
    Place(name, 58, 0, 292, 48);
    panel.namePanel = &name;
    panel.DisplayNameText = &Label(name, "", 0, 0, 292, 48, 22, Runtime::TextAnchor::MiddleLeft);

    auto& button = MakeButton(status, "Log in", 58, 60, 120, 44);
    panel.loginButton = &button;
    auto& error = status.CreateChild("ErrorMessage");
    Place(error, 0, 60, 0, 0);
    panel.errorMessage = &error;
    Label(error, "", 0, 0, 0, 0, 16);

    auto& leaderboard = MakeButton(status, "Leaderboard", 188, 60, 162, 44, Muted);
    auto& load = leaderboard.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
    // _scene.uiController is read now, so it has to be set before this call.
    load.uiController = _scene.uiController;
    load.sceneName = LeaderboardSceneName;
}

} // namespace Quorvel::Game::Tessik::Scenes
