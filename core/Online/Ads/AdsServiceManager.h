#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "core/Online/Ads/AdsCommonController.h"
#include "runtime/events/EventCallback.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"
#include "runtime/object/World.h"
#include "runtime/scene/SceneEventArgs.h"

namespace Quorvel::Core::Online
{

// What the two ads managers share: each logs every error raised on the scene's AdsCommonController,
// and each can show or hide every placement of the scene.
// The managers outlive their scene but the controller goes with it, so a manager subscribes again to
// the controller of every scene that loads after the first; the old token left with the old controller.
template <class T> class AdsServiceManager : public Engine::PersistentManagerSingleton<T>
{
public:
    Runtime::EventHandler<AdsCommonErrorEventArgs>* adsEventHandlerToken = nullptr;

    void ChangeAllAdVisibility(bool _visibility)
    {
        if (auto* controller = AdsCommonController::Instance())
        {
            AdsCommonChangeAllAdsVisibilityEventArgs args(_visibility);
            controller->ChangeAllAdVisibility(this, args);
        }
    }

protected:
    AdsServiceManager() = default;
    AdsServiceManager(const AdsServiceManager& _other) : Engine::PersistentManagerSingleton<T>(_other) {}

    virtual void HandleAdError(Runtime::EventSender _sender, AdsCommonErrorEventArgs& _args) = 0;

    void OnSingletonAwake() override
    {
        SubscribeToAdsErrors();
        this->World().Scenes().SceneLoadedEvent.Subscribe(sceneLoadedHandler);
        subscribedToSceneLoads = true;
    }

    void OnDestroy() override
    {
        if (subscribedToSceneLoads)
            this->World().Scenes().SceneLoadedEvent.Unsubscribe(sceneLoadedHandler);
        Engine::PersistentManagerSingleton<T>::OnDestroy();
    }

private:
    void SubscribeToAdsErrors()
    {
        auto* controller = AdsCommonController::Instance();
        if (controller == nullptr || controller == subscribedController.Get())
            return;
        subscribedController = controller;
        adsEventHandlerToken = &this->DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->AdsErrorEvent,
            [this](Runtime::EventSender _sender, AdsCommonErrorEventArgs& _args)
            { HandleAdError(_sender, _args); });
    }

    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoadedHandler{
        [this](Runtime::EventSender, Runtime::SceneLoadedEventArgs&) { SubscribeToAdsErrors(); }};
    Runtime::Ref<AdsCommonController> subscribedController;
    bool subscribedToSceneLoads = false;
};

} // namespace Quorvel::Core::Online
