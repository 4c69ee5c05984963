#pragma once

namespace Quorvel::Game::Tessik::Engine
{

// One turn of a rules-level round: which of the mover's pieces goes to which point (placed in
// the deploy phase, slid along a line afterwards).
struct PlayMove
{
    int piece = 0;
    int target = 0;

    friend bool operator==(const PlayMove&, const PlayMove&) = default;
};

} // namespace Quorvel::Game::Tessik::Engine
