#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/PlayFab/Client/PlayFabError.h"
#include "core/Online/Profile/IOnlinePlayerProfileController.h"
#include "core/Online/Profile/OnlinePlayerPlayFabController.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Online
{

// What the profile chain's two service behaviours share: their controller, the profile controller
// they answer (found on a scene object set in the scene) and the error line.
template <class T> class OnlinePlayerPlayFabRetrieveBehaviourBase : public Engine::BehaviourBaseSingleton<T>
{
public:
    Runtime::Ref<OnlinePlayerPlayFabController> onlinePlayerPlayFabController;
    Runtime::Ref<Runtime::GameObject> onlinePlayerProfileControllerObject;

    void Init() override {}

protected:
    // Attaches and finds the profile controller; the component that carries it, or null.
    Runtime::Component* AttachAndFindProfileController()
    {
        this->AttachToController(onlinePlayerPlayFabController.Get());
        auto* holder = onlinePlayerProfileControllerObject.Get();
        onlinePlayerProfileController =
            holder ? holder->GetComponent<IOnlinePlayerProfileController>() : nullptr;
        return dynamic_cast<Runtime::Component*>(onlinePlayerProfileController);
    }

    void PlayFabError_Callback(const PlayFabError& _error)
    {
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->LogError("{0}.PlayFabError_Callback - {1}", Runtime::ClassNameOf(*this),
                          _error.GenerateErrorReport());
        }
    }

    IOnlinePlayerProfileController* onlinePlayerProfileController = nullptr;
};

} // namespace Quorvel::Core::Online
