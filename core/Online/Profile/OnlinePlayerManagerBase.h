/*
 * Runs a two-step fetch driven by events. A PlayFab online notice or a scene change sends a
 * profile request; the profile answer replaces the held profile and sends the data request; the
 * data answer completes that profile, which is converted and handed to PlayerProfileController.
 * Requests leave and answers arrive through the same IOnlinePlayerProfileController. The shared
 * state is onlinePlayerProfile, null until the first PlayFab notice, and neither request is sent
 * while it is null.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/Engine/Profile/IPlayerProfileManager.h"
#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Online/Common/IsOnlineEventArgs.h"
#include "core/Online/Common/OnlineController.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/Profile/IOnlinePlayerProfileController.h"
#include "core/Online/Profile/IOnlinePlayerProfileManager.h"
#include "core/Online/Profile/PlayerDataRules.h"
#include "core/System/Logging/Logging.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/World.h"
#include "runtime/scene/SceneEventArgs.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quorvel::Core::Online
{

// One player's online profile chain: once online, and again at every scene change, it fetches the
// profile, then the read-only player data, and from both announces a new local PlayerProfile.
template <class T>
class OnlinePlayerManagerBase : public Engine::ManagerBaseSingleton<T>, public IOnlinePlayerProfileManager
{
public:
    // Filled by the derived class in GetComponents and not owned here. While it is null, the
    // answer handlers are not subscribed and both requests return early.
    IOnlinePlayerProfileController* onlinePlayerProfileController = nullptr;
    // Not used by the chain itself, only passed along in the arguments that announce the local
    // profile.
    Engine::IPlayerProfileManager* playerProfileManager = nullptr;

    std::int32_t ID() const override { return id; }
    const std::shared_ptr<Online::OnlinePlayerProfile>& OnlinePlayerProfile() const override
    {
        return onlinePlayerProfile;
    }

    void RetrieveOnlinePlayerProfile()
    {
        const auto* online = OnlineManager::Instance();
        if (online == nullptr || !online->IsOnline())
        {
            if (auto* log = CoreSystem::Logging::Instance())
            {
                log->LogWarning(
                    "{0}.RetrieveOnlinePlayerProfile - Cannot retrieve Player Profile because we are "
                    "not online",
                    Runtime::ClassNameOf(*this));
            }
            return;
        }
        // Being online without a profile is possible when a scene changes before the online notice
        // has been handled. Nothing is lost by returning, because HandleIsOnline sends the request
        // itself once it has the id.
        if (!onlinePlayerProfile || onlinePlayerProfileController == nullptr)
        {
            return;
        }
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->Log("{0}.RetrieveOnlinePlayerProfile - Requesting retrieval of Player Profile",
                     Runtime::ClassNameOf(*this));
        }
        // One arguments object is refilled for each request, so a subscriber that needs the id
        // after the event must copy it. The owner passed here is the one given at construction in
        // OnSingletonAwake.
        retrieveOnlinePlayerProfileEventArgs->SetOnlinePlayerId(this, onlinePlayerProfile->OnlineId);
        onlinePlayerProfileController->RetrieveOnlinePlayerProfile(this,
                                                                   *retrieveOnlinePlayerProfileEventArgs);
    }

    void RetrieveOnlinePlayerData()
    {
        const auto* online = OnlineManager::Instance();
        if (online == nullptr || !online->IsOnline())
        {
            CoreSystem::Logging::Live()->LogWarning(
                "{0}.RetrieveOnlinePlayerData - Cannot retrieve Player Data because we are not online",
                Runtime::ClassNameOf(*this));
            return;
        }
        // Inside the chain the profile is already set, because HandlePlayerProfileRetrieved stores
        // it before calling. The check covers outside callers, who may come earlier.
        if (!onlinePlayerProfile || onlinePlayerProfileController == nullptr)
        {
            return;
        }
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->Log("{0}.RetrieveOnlinePlayerData - Requesting retrieval of Player Data",
                     Runtime::ClassNameOf(*this));
        }
        // The id comes from the profile as last fetched, which by now has replaced the one built
        // from the online notice.
        retrieveOnlinePlayerDataEventArgs->SetOnlinePlayerId(this, onlinePlayerProfile->OnlineId);
        onlinePlayerProfileController->RetrieveOnlinePlayerData(this, *retrieveOnlinePlayerDataEventArgs);
    }

protected:
    // The scene callback is only built here. It is subscribed in OnSingletonAwake, so a scene
    // change before that does not reach this object.
    explicit OnlinePlayerManagerBase(std::int32_t _id)
        : id(_id),
          activeSceneChangedHandler([this](Runtime::EventSender, Runtime::ActiveSceneChangedEventArgs&)
                                    { RetrieveOnlinePlayerProfile(); })
    {
    }

    // Must set onlinePlayerProfileController and playerProfileManager. It runs first in
    // OnSingletonAwake because the subscriptions that follow read the controller.
    virtual void GetComponents() = 0;

    void OnSingletonAwake() override
    {
        GetComponents();
        this->World().Scenes().ActiveSceneChangedEvent.Subscribe(activeSceneChangedHandler);
        // Tells OnDestroy that there is something to undo; an instance that never got this far
        // must not unsubscribe.
        subscribedToSceneChanges = true;
        auto& queue = this->DeferedEventQueueManagerRef();
        // The subscription is made only if the OnlineController exists at this moment; it is not
        // tried again later.
        if (auto* online = OnlineController::Instance())
        {
            isOnlineEventHandlerToken =
                &queue.Subscribe(*online, online->IsOnlineEvent,
                                 [this](Runtime::EventSender _sender, IsOnlineEventArgs& _args)
                                 { HandleIsOnline(_sender, _args); });
        }
        // Subscribe is given the object that carries the events, so the interface pointer is cast
        // across to Runtime::Object. The cast of a null pointer gives null, so a missing
        // controller skips both subscriptions too.
        if (auto* controller = dynamic_cast<Runtime::Object*>(onlinePlayerProfileController))
        {
            onlinePlayerProfileRetrievedEventHandlerToken = &queue.Subscribe(
                *controller, onlinePlayerProfileController->OnlinePlayerProfileRetrievedEvent,
                [this](Runtime::EventSender _sender, OnlinePlayerProfileRetrievedEventArgs& _args)
                { HandlePlayerProfileRetrieved(_sender, _args); });
            onlinePlayerDataRetrievedEventHandlerToken = &queue.Subscribe(
                *controller, onlinePlayerProfileController->OnlinePlayerDataRetrievedEvent,
                [this](Runtime::EventSender _sender, OnlinePlayerDataRetrievedEventArgs& _args)
                { HandlePlayerDataRetrieved(_sender, _args); });
        }
        // Both request methods dereference these without a check, so they must be filled before
        // the first request is sent.
        retrieveOnlinePlayerProfileEventArgs.emplace(this);
        retrieveOnlinePlayerDataEventArgs.emplace(this);
    }

    void OnDestroy() override
    {
        // The callback captures this, so the scene event has to let go of it before the object is
        // gone. The base class teardown follows last.
        if (subscribedToSceneChanges)
        {
            this->World().Scenes().ActiveSceneChangedEvent.Unsubscribe(activeSceneChangedHandler);
        }
        Engine::ManagerBaseSingleton<T>::OnDestroy();
    }

private:
    void HandleIsOnline(Runtime::EventSender, IsOnlineEventArgs& _args)
    {
        // Notices from other services are ignored, since the id kept here is used for PlayFab
        // requests.
        if (_args.Service() != OnlineServiceEnum::PlayFab)
        {
            return;
        }
        // Each notice starts over with a profile that holds only the id, dropping whatever was
        // fetched before. The id has to be set before the request, which reads it.
        onlinePlayerProfile = std::make_shared<Online::OnlinePlayerProfile>();
        onlinePlayerProfile->OnlineId = _args.OnlineId();
        RetrieveOnlinePlayerProfile();
    }

    void HandlePlayerProfileRetrieved(Runtime::EventSender, OnlinePlayerProfileRetrievedEventArgs& _args)
    {
        // An answer without a profile ends this round: the held profile stays as it was and no
        // data is requested.
        if (!_args.PlayerProfile())
        {
            return;
        }
        // A copy: the data answer fills in PlayerData on the manager's own profile.
        onlinePlayerProfile = std::make_shared<Online::OnlinePlayerProfile>(*_args.PlayerProfile());
        // Must come after the replacement above, so that the request carries the new profile's id
        // and the answer lands on the new copy.
        RetrieveOnlinePlayerData();
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->Log("{0}.HandlePlayerProfileRetrieved - Player Profile Retrieved and Loaded: OnlineId {1}",
                     Runtime::ClassNameOf(*this), onlinePlayerProfile->OnlineId);
        }
    }

    void HandlePlayerDataRetrieved(Runtime::EventSender, OnlinePlayerDataRetrievedEventArgs& _args)
    {
        if (!onlinePlayerProfile)
        {
            if (auto* log = CoreSystem::Logging::Instance())
            {
                log->LogWarning(
                    "{0}.HandlePlayerDataRetrieved - Could not update PlayerProfile.PlayerData. Player "
                    "Profile is null. Retreive Player Profile should be called before Retreive Player "
                    "Data",
                    Runtime::ClassNameOf(*this));
            }
            return;
        }
        // Replaces the whole map instead of merging, so a key missing from this answer is gone
        // even if an earlier one had it.
        onlinePlayerProfile->PlayerData = _args.PlayerData();
        // A new object is built for each answer, so receivers never hold the manager's own, still
        // changing profile.
        auto profile = std::make_shared<const Engine::PlayerProfile>(
            PlayerDataRules::LocalProfile(*onlinePlayerProfile));
        if (auto* controller = Engine::PlayerProfileController::Instance())
        {
            Engine::PlayerProfileRetrievedEventArgs args(this, playerProfileManager, std::move(profile),
                                                         Engine::RetrievalSource::Online);
            controller->PlayerProfileRetrieved(this, args);
        }
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->Log("{0}.HandlePlayerProfileRetrieved - Player Profile.PlayerData updated: OnlineId {1}",
                     Runtime::ClassNameOf(*this), onlinePlayerProfile->OnlineId);
        }
    }

    std::int32_t id;
    // Replaced as a whole by each PlayFab notice and each profile answer. Code that copies the
    // pointer therefore keeps the older profile, while the next data answer changes the current
    // one in place.
    std::shared_ptr<Online::OnlinePlayerProfile> onlinePlayerProfile;
    Runtime::EventHandler<IsOnlineEventArgs>* isOnlineEventHandlerToken = nullptr;
    Runtime::EventHandler<OnlinePlayerProfileRetrievedEventArgs>*
        onlinePlayerProfileRetrievedEventHandlerToken = nullptr;
    Runtime::EventHandler<OnlinePlayerDataRetrievedEventArgs>* onlinePlayerDataRetrievedEventHandlerToken =
        nullptr;
    // Both stay empty until OnSingletonAwake, then serve every request with only the id changed.
    std::optional<RetrieveOnlinePlayerProfileEventArgs> retrieveOnlinePlayerProfileEventArgs;
    std::optional<RetrieveOnlinePlayerDataEventArgs> retrieveOnlinePlayerDataEventArgs;
    // Kept as a member because Subscribe and Unsubscribe must be given the same callback.
    Runtime::EventCallback<Runtime::ActiveSceneChangedEventArgs> activeSceneChangedHandler;
    bool subscribedToSceneChanges = false;
};

} // namespace Quorvel::Core::Online
