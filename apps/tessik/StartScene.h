#pragma once

#include <string_view>

namespace Runtime
{
class World;
}

namespace Tessik
{

// Loads the first scene before any frame runs. An unknown name prints one message listing the known
// scenes to stderr and returns false.
bool StartScene(Runtime::World& world, std::string_view name);

} // namespace Tessik
