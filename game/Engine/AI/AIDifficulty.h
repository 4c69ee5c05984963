#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorvel::Game::Tessik::Engine
{

// How strong the computer plays: Easy (a random legal move, except a win in one), Normal (the tree
// and search of the AI behaviours), Hard (HardPlayer's search), Perfect (the solved table, 3x3 only).
enum class AIDifficulty : std::uint8_t
{
    Easy,
    Normal,
    Hard,
    Perfect,
};

constexpr std::string_view AIDifficultyName(AIDifficulty _difficulty)
{
    switch (_difficulty)
    {
    case AIDifficulty::Easy:
        return "Easy";
    case AIDifficulty::Normal:
        return "Normal";
    case AIDifficulty::Hard:
        return "Hard";
    case AIDifficulty::Perfect:
        return "Perfect";
    }
    return "Normal";
}

} // namespace Quorvel::Game::Tessik::Engine
