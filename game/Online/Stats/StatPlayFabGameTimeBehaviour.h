#pragma once

#include "core/Engine/Stats/StatElapseTime.h"
#include "core/Online/Stats/PlayFab/StatPlayFabBase.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Online
{

// Uploaded at the end of the game: how long the game ran, in whole seconds.
class StatPlayFabGameTimeBehaviour : public Core::Online::StatPlayFabBase
{
public:
    Runtime::Ref<Core::Engine::StatElapseTime> statElapseTime;

protected:
    void Awake() override
    {
        StatPlayFabBase::Awake();
        Stat = statElapseTime.Get();
    }
};

} // namespace Quorvel::Game::Tessik::Online
