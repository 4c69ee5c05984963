#pragma once

#include "runtime/space/Vector3.h"

#include <optional>

namespace Runtime
{
class World;
}

namespace Quorvel::Game::Tessik::Engine
{

// Where this frame's press landed in the world, through the main camera: the first touch as it
// begins, else the left mouse button going down. None without a press or a main camera.
std::optional<Runtime::Vector3> PressedWorldPoint(const Runtime::World& _world);

} // namespace Quorvel::Game::Tessik::Engine
