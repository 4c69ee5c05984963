#pragma once

#include "core/Engine/Common/MVCBase/PersistentGameObjectSingleton.h"

namespace Quorvel::Core::Engine
{

// The persistent anchor object of the application: whatever hangs below it lives for the whole run.
class GlobalManager : public PersistentGameObjectSingleton<GlobalManager>
{
};

} // namespace Quorvel::Core::Engine
