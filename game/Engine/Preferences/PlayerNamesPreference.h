#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quorvel::Game::Tessik::Engine
{

// The names the two people on one device gave their seats ("PlayerOneName", "PlayerTwoName"). A seat
// with no stored name, or only spaces, is called by its colour.
class PlayerNamesPreference
{
public:
    static constexpr const char* Keys[2] = {"PlayerOneName", "PlayerTwoName"};
    static constexpr const char* Defaults[2] = {"Green", "Red"};
    // Code points: what fits on a HUD banner.
    static constexpr std::size_t MaxLength = 16;

    // _seat: 0 or 1.
    static std::string Name(std::size_t _seat);
    // Stored and saved at once, without surrounding spaces; an empty name stores the seat's default.
    static void Name(std::size_t _seat, std::string_view _name);
};

} // namespace Quorvel::Game::Tessik::Engine
