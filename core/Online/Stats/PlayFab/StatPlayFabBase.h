#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Stats/IStat.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Online
{

// One statistic of the game-over upload: sent under its Name with its Value once it IsReady.
// Subclasses set Stat at creation from the statistic component set in the scene.
class StatPlayFabBase : public Engine::BehaviourBase
{
public:
    Runtime::Ref<StatsPlayFabController> statsPlayFabController;
    Engine::IStat<int>* Stat = nullptr;

    void Init() override {}

protected:
    // Registers with statsPlayFabController; overrides call this first.
    void Awake() override { AttachToController(statsPlayFabController.Get()); }
};

} // namespace Quorvel::Core::Online
