#pragma once

#include "game/Engine/AI/AIDifficulty.h"

namespace Quorvel::Game::Tessik::Engine
{

// The computer's difficulty the player chose in the main menu, kept in the game's preference store
// (Normal until a choice is made; a stored value out of range reads as Normal). A write is saved at
// once.
class AIDifficultyPreference
{
public:
    static constexpr const char* Key = "ComputerDifficulty";

    static AIDifficulty Stored();
    static void Store(AIDifficulty _difficulty);
};

} // namespace Quorvel::Game::Tessik::Engine
