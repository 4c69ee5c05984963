/*
 * Numbers the kinds of player input; ToString uses the numbers as table indexes, so both must
 * change together.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvel::Core::CoreSystem
{

enum class InputType : std::int32_t
{
    Controller = 0,
    Touch = 1,
    Mouse = 2,
    Keyboard = 3,
};

std::string_view ToString(InputType _type);

} // namespace Quorvel::Core::CoreSystem
