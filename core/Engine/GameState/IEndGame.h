#pragma once

namespace Quorvel::Core::Engine
{

// Why a game ended; the game's end-of-game models implement it and this library only passes it on.
class IEndGame
{
public:
    virtual ~IEndGame() = default;
};

} // namespace Quorvel::Core::Engine
