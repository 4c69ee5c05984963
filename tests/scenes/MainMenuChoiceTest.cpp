/*
 * Drives the main menu headless and checks that what is picked there reaches both the game scenes
 * and a later run. Each test loads the menu, clicks controls by their object names and reads the
 * result from the widgets or from the scene loaded next. A later run is played by pointing the
 * preferences at the same folder again and loading the menu anew, so a choice survives only
 * through what was stored. The helpers search the world on each call, because a scene load
 * replaces the widgets.
 */
#include "core/System/Platform/SystemMetaData.h"
#include "game/UI/HUD/UIHUDPlayerNameBehaviour.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <algorithm>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class MainMenuChoiceTest : public OfflineGameFixture
{
protected:
    Runtime::Color ButtonColor(const std::string& _name) const
    {
        // The first button of that name decides. A missing one is recorded as a failure and yields
        // a default colour, so the test goes on and a comparison after it may fail too.
        for (auto* button : world.FindObjectsOfType<Runtime::Button>())
            if (button->Owner().Name() == _name)
                return button->GetComponent<Runtime::Image>()->Color();
        ADD_FAILURE() << "no button " << _name;
        return {};
    }
    bool IsOn(const std::string& _size) const
    {
        for (auto* toggle : world.FindObjectsOfType<Runtime::Toggle>())
            if (toggle->Owner().Name() == _size)
                return toggle->IsOn();
        // A missing toggle reads the same as one that is off, so only a true result proves that
        // the toggle exists.
        return false;
    }
    static bool Same(Runtime::Color _a, Runtime::Color _b)
    {
        // Alpha is left out: two colours that differ only in opacity count as the same.
        return _a.r == _b.r && _a.g == _b.g && _a.b == _b.b;
    }
};

TEST_F(MainMenuChoiceTest, TheChosenModeStandsOutAndTheNextRunStartsWithTheSameModeAndSize)
{
    Load("MainMenu");
    EXPECT_FALSE(Same(ButtonColor("Two Players"), ButtonColor("Versus Computer"))) << "the default is shown";
    Click("Versus Computer");
    Click<Runtime::Toggle>("5x5");
    const Runtime::Color chosen = ButtonColor("Versus Computer");
    EXPECT_FALSE(Same(chosen, ButtonColor("Two Players")));
    // The two modes not chosen share one colour, which is what makes the chosen one recognisable.
    EXPECT_TRUE(Same(ButtonColor("Two Players"), ButtonColor("Session vs Computer")));
    EXPECT_TRUE(Same(ButtonColor("Versus Computer"), chosen)) << "a size toggle leaves the mode shown";

    Engine::PlayerPrefs::UseFolder(prefsFolder); // the next run
    Load("TwoPlayers3x3");
    Load("MainMenu");
    EXPECT_TRUE(Same(ButtonColor("Versus Computer"), chosen));
    EXPECT_TRUE(IsOn("5x5"));
    // The menu has already joined mode and size into the scene name before Play is clicked:
    // "VersusComputer" and "5x5" give "VersusComputer5x5".
    EXPECT_EQ(Core::CoreSystem::SystemMetaData::Instance()->GameSceneName, "VersusComputer5x5");
    Click("Play");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "VersusComputer5x5");
}

TEST_F(MainMenuChoiceTest, TheStoredTurnTimeTimesTheGames)
{
    // Asked for again at each use, since every load brings another turn manager; a null clock
    // means that turns are not timed.
    const auto turnClock = [] { return Engine::PlayersTurnManager::Instance()->SessionCountDown(); };
    Load("MainMenu");
    Click("Options");
    EXPECT_TRUE(IsOn("30 s")) << "the default";
    Click<Runtime::Toggle>("15 s");
    Load("TwoPlayers3x3");
    ASSERT_NE(turnClock(), nullptr);
    EXPECT_EQ(turnClock()->InitializedDuration(), 15);

    Engine::PlayerPrefs::UseFolder(prefsFolder); // the next run
    Load("MainMenu");
    Click("Options");
    EXPECT_TRUE(IsOn("15 s"));
    Click<Runtime::Toggle>("Off");
    Load("VersusComputer5x5");
    EXPECT_EQ(turnClock(), nullptr) << "no turn time";
    EXPECT_FALSE(Shows("00:15") || Shows("00:30"));
}

// The HUD banner's text for each seat of the round on screen.
std::vector<std::string> BannerNames(Runtime::World& _world)
{
    std::vector<std::string> names;
    for (auto* name : _world.FindObjectsOfType<UI::UIHUDPlayerNameBehaviour>())
        names.push_back(name->nameText->Text());
    // Sorted so that the order in which the world finds the banners does not matter; the result
    // tells which names are shown, not which seat has which.
    std::ranges::sort(names);
    return names;
}

TEST_F(MainMenuChoiceTest, TwoPlayersGoByTheNamesTheyTypedInThisRunAndTheNext)
{
    Load("MainMenu");
    Click("Names");
    // Typed over the shown default; surrounding spaces go, and a name of spaces keeps the colour.
    const auto retype = [this](const char* _field, const char* _text)
    {
        Click<Runtime::InputField>(_field);
        // Eight presses are enough to empty a field holding "Green", "Red" or "Ann"; a default
        // longer than eight characters would keep its beginning. The key is released between
        // presses so that each one counts.
        for (int i = 0; i < 8; ++i)
        {
            world.Input().PressKey(Runtime::KeyCode::Backspace);
            Frames(1);
            world.Input().ReleaseKey(Runtime::KeyCode::Backspace);
            Frames(1);
        }
        world.Input().TypeText(_text);
        Frames(2);
    };
    retype("PlayerOneName", "  Ann  ");
    retype("PlayerTwoName", "   ");
    Click("Back");
    Click("Two Players");
    Click("Play");
    Frames(2);
    ASSERT_EQ(ActiveScene(), "TwoPlayers3x3");
    EXPECT_EQ(BannerNames(world), (std::vector<std::string>{"Ann", "Red"}));

    Engine::PlayerPrefs::UseFolder(prefsFolder); // the next run
    Load("MainMenu");
    Click("Names");
    // Only the second name is retyped, so "Ann" below has to come from the store. The name kept is
    // 3 + 13 = 16 code points but 29 bytes in UTF-8; a cut at 16 bytes would split the seventh
    // accented letter.
    retype("PlayerTwoName",
           "Bo \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    Load("TwoPlayers5x5");
    EXPECT_EQ(
        BannerNames(world),
        (std::vector<std::string>{
            "Ann", "Bo \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"}))
        << "at most 16 code points, cut between them";
    Load("VersusComputer3x3");
    EXPECT_EQ(BannerNames(world), (std::vector<std::string>{"Computer", "Green"}))
        << "the names are the two-player mode's";
}

TEST_F(MainMenuChoiceTest, HowToPlayTellsTheRulesAndGoesBack)
{
    Load("MainMenu");
    Click("How to play");
    EXPECT_TRUE(Shows("1. Take turns placing your pieces on free points."));
    EXPECT_TRUE(Shows("3. Make a row: 3 in a row on 3x3, 4 on 5x5."));
    // Shows counts active labels only, so this proves that the menu is hidden behind the rules,
    // not just covered.
    EXPECT_FALSE(Shows("Choose a game"));
    Click("Back");
    EXPECT_TRUE(Shows("Choose a game"));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
