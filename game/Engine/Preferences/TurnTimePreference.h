#pragma once

#include "game/Engine/GameSettings.h"

#include <array>

namespace Quorvel::Game::Tessik::Engine
{

// The stored turn time of the offline games: off (0) or 15, 30 or 60 seconds; 30 when none is stored
// or the stored value is not one of the choices.
class TurnTimePreference
{
public:
    static constexpr const char* Key = "TurnTime";
    static constexpr std::array<int, 4> Choices{0, 15, 30, 60};
    static constexpr int Default = 30;

    static int Seconds();
    // Stored and saved at once; a value that is not a choice is refused (nothing is written).
    static void Seconds(int _seconds);
    // The game's turn time as stored.
    static void ApplyTo(GameSettings& _settings);
};

} // namespace Quorvel::Game::Tessik::Engine
