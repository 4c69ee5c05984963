#pragma once

#include "apps/command-line/CommandLine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TessikArena
{

// The command line of tessik-arena.
struct ArenaOptions
{
    int rounds = 100;
    int boardSide = 3;
    int piecesPerPlayer = 0; // 0: the board's default (3 on 3x3, 5 on 5x5)
    int winRowCount = 0;     // 0: the board's default (3 on 3x3, 4 on 5x5)
    int turnCap = 200;
    int timeoutMs = 10000;
    int depth = 20;
    std::uint32_t seed = 0;
    bool seeded = false;
    std::vector<std::string> opponents; // two of: specified, random, perfect

    void Declare(Tessik::CommandLine& _commandLine);
    // After parsing: fills in the board's defaults. Throws std::invalid_argument with a message for the user.
    void Complete();
};

} // namespace TessikArena
