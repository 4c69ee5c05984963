// "SessionEnd": the summary of the session that just ran out: its totals and the list of its rounds.
#include "core/System/Scene/GlobalSceneManager.h"
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "game/UI/Session/UIComponentSessionGlobalStatsBehaviour.h"
#include "game/UI/Session/UIComponentSessionRoundStatsScrollViewBehaviour.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/ui/LayoutGroup.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using namespace MenuKit;
using Runtime::TextAnchor;

// Shared by the panel, its title and the round list, so the column positions below have to stay
// within 760.
constexpr float Width = 760;

// Entry i of names captions the label stored through entry i of fields, so both arrays must keep
// the same order, and the loop's 4 must match their length. Each value shows "-" until something
// writes to it.
void BuildTotals(Runtime::GameObject& _panel)
{
    auto& totals = _panel.AddComponent<UI::UIComponentSessionGlobalStatsBehaviour>();
    const char* names[] = {"Wins", "Losses", "Average round (s)", "Most won by"};
    Runtime::Ref<Runtime::TextLabel>* fields[] = {&totals.winsTextValue, &totals.lossesTextValue,
                                                  &totals.averageGameTimeValue, &totals.mostWinTypeTextValue};
    for (int i = 0; i < 4; ++i)
    {
        // Gives x = 20, 200, 380 and 560. Labels are 170 wide, which leaves 10 between neighbours
        // and ends the last at 730, inside the panel.
        const float x = 20 + static_cast<float>(i) * 180;
        Label(_panel, names[i], x, 84, 170, 28, 18).Color(SubtleText);
        *fields[i] = &Label(_panel, "-", x, 112, 170, 40, 30);
    }
}

// Headings and row cells read the same columnX and columnWidth. They line up because the content
// and the row both start at x 0 of their parent.
void BuildRoundList(Runtime::GameObject& _panel)
{
    const char* columns[] = {"#", "Round time", "Winner", "Won by", "Moves"};
    const float columnX[] = {20, 90, 250, 430, 600};
    const float columnWidth[] = {60, 150, 170, 160, 140};
    for (int i = 0; i < 5; ++i)
    {
        Label(_panel, columns[i], columnX[i], 170, columnWidth[i], 28, 18, TextAnchor::MiddleLeft)
            .Color(SubtleText);
    }
    auto& content = _panel.CreateChild("Rounds");
    // Spans y 204 to 504: the headings end at 198 and the buttons start at 530.
    Place(content, 0, 204, Width, 300);
    auto& layout = content.AddComponent<Runtime::LayoutGroup>();
    layout.Direction(Runtime::LayoutGroup::Axis::Vertical);
    // Eight rows of 34 with these gaps fill the height of 300 exactly: 8 * 34 + 7 * 4.
    layout.Spacing(4);

    auto& row = content.CreateChild("Row");
    Place(row, 0, 0, Width, 34);
    auto& entry = row.AddComponent<UI::UIComponentSessionRoundStatsEntryBehaviour>();
    // Same order as columns above; swapping two entries would put values under the wrong heading.
    Runtime::Ref<Runtime::TextLabel>* fields[] = {&entry.entryIndexText, &entry.roundTimeTextValue,
                                                  &entry.winnerTextValue, &entry.winTypeTextValue,
                                                  &entry.totalPlayerMovesTextValue};
    for (int i = 0; i < 5; ++i)
    {
        *fields[i] = &Label(row, "", columnX[i], 0, columnWidth[i], 34, 20, TextAnchor::MiddleLeft);
    }
    auto& list = _panel.AddComponent<UI::UIComponentSessionRoundStatsScrollViewBehaviour>();
    list.viewportContent = &content;
    list.entryRef = &entry;
}

// The session scene that led here (this scene's own load is not recorded yet while it is built).
std::string LastSessionScene()
{
    const auto* history = Core::CoreSystem::GlobalSceneManager::Instance();
    // The null and empty checks must come before back(), which is undefined on an empty container.
    // Only the latest entry counts: "Session5x5" is returned as it is, while a name without the
    // prefix falls through to "Session3x3".
    if (history && !history->SceneHistory().empty() && history->SceneHistory().back().starts_with("Session"))
    {
        return history->SceneHistory().back();
    }
    return "Session3x3";
}

void BuildSessionEnd(Runtime::World& _world)
{
    // Comes first because the later steps take this scene, and both buttons use its uiController.
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    auto& canvas = AddCanvas(scene, "SessionEnd").Owner();
    auto& background = canvas.CreateChild("Background");
    background.AddComponent<Runtime::RectTransform>().Stretch();
    background.AddComponent<Runtime::Image>().Color(Background);
    auto& panel = CentredPanel(canvas, "Summary", Width, 600).Owner();
    Label(panel, "Session over", 0, 20, Width, 52, 40).Color(Gold);
    BuildTotals(panel);
    BuildRoundList(panel);

    auto& again = MakeButton(panel, "New Session", 140, 530, 220, 52, Green);
    auto& loadAgain = again.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
    loadAgain.uiController = scene.uiController;
    // Resolved while the scene is built, not when the button is pressed.
    loadAgain.sceneName = LastSessionScene();
    auto& menu = MakeButton(panel, "Main Menu", 400, 530, 220, 52);
    auto& loadMenu = menu.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
    loadMenu.uiController = scene.uiController;
    loadMenu.sceneName = MainMenuSceneName;
    loadMenu.actionInput = "Submit";
    AddMusic(scene);
}

// Constructed during static initialisation, which ties the builder to its scene name without a
// direct call here.
const Runtime::SceneRegistration sessionEnd(SessionEndSceneName, BuildSessionEnd);

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
