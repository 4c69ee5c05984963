#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"

namespace Quorvel::Core::Online
{

// A persistent owner of a deferred queue, processed every frame; it has no work of its own here.
class OnlineGameManager : public Engine::PersistentManagerSingleton<OnlineGameManager>
{
};

} // namespace Quorvel::Core::Online
