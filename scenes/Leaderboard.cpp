/*
 * Composes the leaderboard scene and registers it by name. BuildLeaderboard creates the components
 * and joins them by pointers: two request behaviours, one for the top of the list and one around
 * the player, a selection that holds both, and a list behaviour given a row template and a scroll
 * view. A click on a tab calls the selection, and the tab colours follow only if it accepts. The
 * helpers above it build the row, the scroll view and the tab pairs.
 */
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "core/UI-Online/UILeaderboardRequests.h"
#include "core/UI-Online/UIOnlineController.h"
#include "core/UI-Online/UIOnlineLeaderboardManager.h"
#include "core/UI-Online/UIOnlineLeaderboardPopulateLeaderboardBehaviour.h"
#include "core/UI-Online/UIOnlineLeaderboardResetTimeBehaviour.h"
#include "core/UI-Online/UIOnlineLeaderboardSelectionBehaviour.h"
#include "runtime/render/SpriteShapes.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Scrollbar.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/LeaderboardStatusLabel.h"
#include "scenes/parts/SceneParts.h"

#include <array>
#include <functional>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using namespace MenuKit;
using namespace Core::UIOnline;
using Runtime::GameObject;
using Runtime::TextAnchor;

constexpr float ListWidth = 640;
constexpr float RowHeight = 40;

Runtime::Color Highlight{0.95f, 0.74f, 0.22f, 0.45f};

// The row template, placed where the player's pinned row shows.
UIOnlineLeaderboardEntryBehaviour& AddRowTemplate(GameObject& _parent, float _y)
{
    auto& background = Panel(_parent, "Entry", 0, _y, ListWidth, RowHeight, {0.2f, 0.22f, 0.28f, 1});
    auto& row = background.Owner().AddComponent<UIOnlineLeaderboardEntryBehaviour>();
    row.background = &background;
    // The columns must fit the 640 wide row without overlapping: rank 12 to 82, name 90 to 490,
    // value 500 to 620. Widening one means moving the next.
    row.rank = &Label(background.Owner(), "", 12, 0, 70, RowHeight, 20, TextAnchor::MiddleLeft);
    row.displayName = &Label(background.Owner(), "", 90, 0, 400, RowHeight, 20, TextAnchor::MiddleLeft);
    row.statValue = &Label(background.Owner(), "", 500, 0, 120, RowHeight, 20, TextAnchor::MiddleRight);
    return row;
}

// A scroll view whose content stacks the rows; the scrollbar on its right.
Runtime::ScrollRect& AddRowsView(GameObject& _parent, GameObject*& _content)
{
    // The extra 24 units are the scrollbar's strip, so the rows keep the full ListWidth.
    auto& frame = Panel(_parent, "Rows", 0, 56, ListWidth + 24, 380, {0.11f, 0.12f, 0.16f, 1});
    auto& view = frame.Owner();
    view.AddComponent<Runtime::RectMask>();
    auto& scroll = view.AddComponent<Runtime::ScrollRect>();
    auto& content = view.CreateChild("Content");
    auto& contentRect = content.AddComponent<Runtime::RectTransform>();
    // Anchors and pivot at the top edge keep the first row in place while the content grows
    // downwards.
    contentRect.AnchorMin({0, 1});
    contentRect.AnchorMax({1, 1});
    contentRect.Pivot({0.5f, 1});
    // The frame is 664 wide, so -24 leaves 640; the shift of -12 then puts the content at 0 to
    // 640, flush left, with the strip free on the right.
    contentRect.SizeDelta({-24, 0});
    contentRect.AnchoredPosition({-12, 0});
    auto& layout = content.AddComponent<Runtime::LayoutGroup>();
    layout.FitContent(true);
    layout.Spacing(4);
    layout.Padding(4);
    scroll.Content(&contentRect);
    scroll.ScrollSensitivity(RowHeight);

    auto& bar = view.CreateChild("Scrollbar");
    auto& track = bar.AddComponent<Runtime::RectTransform>();
    track.AnchorMin({1, 0});
    track.AnchorMax({1, 1});
    track.Pivot({1, 0.5f});
    // 16 wide and 4 in from the right, the bar covers 644 to 660 of 664, clear of the rows. The -8
    // makes it 372 high in the 380 frame, 4 short at each end.
    track.SizeDelta({16, -8});
    track.AnchoredPosition({-4, 0});
    bar.AddComponent<Runtime::Image>().Color({0.22f, 0.24f, 0.3f, 1});
    auto& scrollbar = bar.AddComponent<Runtime::Scrollbar>();
    auto& handle = bar.CreateChild("Handle");
    scrollbar.HandleRect(&handle.AddComponent<Runtime::RectTransform>());
    auto& handleImage = handle.AddComponent<Runtime::Image>();
    handleImage.Sprite(Runtime::SpriteShapes::RoundedRect(16, 16, 6));
    handleImage.Type(Runtime::Image::ImageType::Sliced);
    handleImage.Color({0.75f, 0.78f, 0.85f, 1});
    scrollbar.TargetGraphic(&handleImage);
    scroll.VerticalScrollbar(&scrollbar);
    // The caller needs the content object as well as the scroll view, so it leaves through the
    // reference parameter.
    _content = &content;
    return scroll;
}

struct Tab
{
    const char* text;
    std::function<bool()> choose; // whether the choice was taken
};

// Two tabs side by side; the chosen one keeps the accent colour, the first is chosen at start.
void AddTabPair(GameObject& _parent, float _x, std::array<Tab, 2> _tabs)
{
    // Both arrays are filled before any listener is added, because each listener copies both image
    // pointers; in a single loop the first would copy a null for the second tab.
    std::array<Runtime::Button*, 2> buttons{};
    std::array<Runtime::Image*, 2> images{};
    for (std::size_t index = 0; index < 2; ++index)
    {
        // The first tab is only painted as chosen; its callback is not run here. The state set up
        // by the caller must therefore already match the first tab of each pair.
        buttons[index] = &MakeButton(_parent, _tabs[index].text, _x + 140 * static_cast<float>(index), 0, 130,
                                     44, index == 0 ? Accent : Muted);
        // The cast is unchecked and relies on MakeButton giving its buttons an Image as target
        // graphic.
        images[index] = static_cast<Runtime::Image*>(buttons[index]->TargetGraphic());
    }
    for (std::size_t index = 0; index < 2; ++index)
    {
        // Everything is captured by value, since the arrays and _tabs end with this function while
        // the listener stays with the button.
        buttons[index]->onClick.AddListener(
            [images, index, choose = std::move(_tabs[index].choose)]
            {
                // A refused choice leaves both colours as they were, so the accent keeps marking
                // what was last accepted.
                if (!choose())
                    return;
                images[index]->Color(Accent);
                // 1 - index names the other tab, 0 for 1 and 1 for 0, which works for pairs only.
                images[1 - index]->Color(Muted);
            });
    }
}

void BuildLeaderboard(Runtime::World& _world)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    auto& canvas = AddCanvas(scene, "Leaderboard").Owner();
    auto& background = canvas.CreateChild("Background");
    background.AddComponent<Runtime::RectTransform>().Stretch();
    background.AddComponent<Runtime::Image>().Color(Background);
    auto& title = Label(canvas, "Leaderboard", 0, 18, 800, 60, 48);
    title.Owner().GetComponent<Runtime::RectTransform>()->Place({0.5f, 1}, {0, -18}, {800, 60}, {0.5f, 1});
    title.Color(Gold);

    auto& board = canvas.CreateChild("Board");
    Centre(board, 0, 40, ListWidth + 24, 500);
    auto& online = scene.AddRegistered<UIOnlineController>(board);
    // Each request behaviour below gets a controller of its own: the page uses this one, the
    // request around the player the one on the child object.
    auto& requests = scene.AddRegistered<UILeaderboardController>(board);
    board.AddComponent<UILeaderboardBehaviour>().uiLeaderBoardController = &requests;
    auto& aroundRequests = scene.AddRegistered<UILeaderboardController>(board.CreateChild("AroundPlayer"));

    auto& page = board.AddComponent<UIOnlineLeaderboardRetrieveLeaderboardBehaviour>();
    page.uiLeaderboardController = &requests;
    // Both requests start on the statistic of the "Wins" tab, which is drawn as chosen; change
    // them together with the tab order.
    page.statsName = "wins";
    page.maxResultsCount = 50;
    auto& around = board.AddComponent<UIOnlineLeaderboardRetrieveLeaderboardAroundPlayerBehaviour>();
    around.uiLeaderboardController = &aroundRequests;
    around.statsName = "wins";
    around.maxResultsCount = 11;
    // The tabs reach the two requests through this component alone, so it needs both pointers.
    auto& selection = board.AddComponent<UIOnlineLeaderboardSelectionBehaviour>();
    selection.pageRequest = &page;
    selection.aroundPlayerRequest = &around;

    auto& reset = board.AddComponent<UIOnlineLeaderboardResetTimeBehaviour>();
    reset.uiOnlineController = &online;
    // The rows' box ends at 56 + 380 = 436, so this line at 446 to 474 sits below it and inside
    // the board's 500.
    reset.resetText = &Label(board, "", 0, 446, ListWidth, 28, 18, TextAnchor::MiddleRight);
    reset.resetText->Color(Muted);

    // At the board's top the template takes 0 to 40, leaving 16 units before the rows' box at 56.
    auto& entryTemplate = AddRowTemplate(board, 0);
    GameObject* content = nullptr;
    auto& scroll = AddRowsView(board, content);
    auto& list = board.AddComponent<UIOnlineLeaderboardPopulateLeaderboardBehaviour>();
    list.uiOnlineController = &online;
    list.leaderboardEntryRef = &entryTemplate;
    list.viewPortContent = content;
    list.scrollRect = &scroll;
    list.playerColorOverlay = Highlight;
    list.showPlayerEntry = true;

    // Two managers drive the same scroll view: this one keeps its default axis and rate, while the
    // other is set to the "Vertical" axis with its own rate.
    auto& stick = scene.AddRegistered<UIOnlineLeaderboardManager>(board.CreateChild("Stick"));
    stick.scrollRect = &scroll;
    auto& keys = scene.AddRegistered<UIOnlineLeaderboardManager>(board.CreateChild("Keys"));
    keys.scrollRect = &scroll;
    keys.scrollAxisName = "Vertical";
    keys.joystickScrollRate = 0.02f;

    // The empty list's explanation, inside the list's box; rows cover it once there are any.
    auto& status = board.AddComponent<LeaderboardStatusLabel>();
    status.label = &Label(board, "", 24, 200, ListWidth - 24, 60, 20);
    status.label->Color(SubtleText);

    auto& choices = canvas.CreateChild("Choices");
    Centre(choices, 0, -260, ListWidth + 24, 48);
    // Capturing the reference selection binds to the component on the board, not to a local of
    // this function, so the callbacks may run after it returns, as long as the component exists.
    AddTabPair(choices, 0,
               {{{"Wins", [&selection] { return selection.ShowStatistic("wins"); }},
                 {"Weekly", [&selection] { return selection.ShowStatistic("weeklyWins"); }}}});
    // The first pair ends at 140 + 130 = 270, and this one covers 324 to 594 of the 664 available.
    AddTabPair(choices, 324,
               {{{"Top", [&selection] { return selection.ShowAroundPlayer(false); }},
                 {"Around me", [&selection] { return selection.ShowAroundPlayer(true); }}}});

    auto& back = MakeButton(canvas, "Back", 0, 0, 160, 44, Muted);
    // Replaces the position passed to MakeButton: pinned to the bottom left corner, 16 units in
    // from both edges.
    back.Owner().GetComponent<Runtime::RectTransform>()->Place({0, 0}, {16, 16}, {160, 44}, {0, 0});
    auto& load = back.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
    load.uiController = scene.uiController;
    load.sceneName = MainMenuSceneName;
    AddMusic(scene);
}

// Constructed during static initialisation, so no call is needed to register the scene.
// BuildLeaderboard is local to this file and is reached only through this object.
const Runtime::SceneRegistration leaderboard(LeaderboardSceneName, BuildLeaderboard);

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
