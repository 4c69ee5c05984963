#pragma once

// The room service the multiplayer layer runs on, named once so its namespace is changed in one place.
#include "services/rooms/client/RoomClient.h"

namespace Quorvel::Core::Online::Multiplayer
{
namespace RoomService = ::Tessik::Rooms;
} // namespace Quorvel::Core::Online::Multiplayer
