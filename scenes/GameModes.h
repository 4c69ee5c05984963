#pragma once

#include <array>
#include <string_view>

namespace Quorvel::Game::Tessik::Scenes
{

// The kinds of game the main menu offers. A game scene is named by a mode's prefix followed by the
// board size, "3x3" or "5x5": "TwoPlayers3x3", "Session5x5". A mode whose scenes are not registered
// shows its button disabled.
struct GameMode
{
    std::string_view prefix;
    std::string_view label;
    // A run of rounds under a count-down, with a summary at the end; otherwise single rounds.
    bool session;
    // Player two is the computer.
    bool computer;
    // The perfect opponent plays on the small board only.
    bool smallBoardOnly;
};

inline constexpr std::array<GameMode, 4> GameModes{{
    {"TwoPlayers", "Two Players", false, false, false},
    {"VersusComputer", "Versus Computer", false, true, false},
    {"Session", "Session vs Computer", true, true, false},
    {"Perfect", "Perfect Opponent", false, true, true},
}};

inline constexpr std::array<std::string_view, 2> BoardSizes{"3x3", "5x5"};

inline constexpr const char* MainMenuSceneName = "MainMenu";
inline constexpr const char* SessionEndSceneName = "SessionEnd";

} // namespace Quorvel::Game::Tessik::Scenes
