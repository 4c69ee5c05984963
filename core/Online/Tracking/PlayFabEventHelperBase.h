/*
 * Sends named events while a player is signed in and holds them back otherwise. The work is split:
 * WriteEvent here only decides between sending and keeping, and an override calls it first and
 * then SendEvent with its own operation when it returns true. After a successful sign-in the kept
 * events go through the virtual WriteEvent again, so they take the same route as new ones.
 */
#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/Common/OnlineDataFolder.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"
#include "core/Online/Tracking/OfflineEventStore.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"

#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// Writes named events with a body. While no player is signed in an event is kept (across restarts
// too); the next successful sign-in sends every kept event, oldest first.
template <class T> class PlayFabEventHelperBase : public Engine::BehaviourBaseSingleton<T>
{
public:
    void Init() override {}

    // True when the event was sent, false when it was kept for later.
    virtual bool WriteEvent(const std::string& _eventName, const nlohmann::json& _body)
    {
        if (PlayFabClientAPI::IsClientLoggedIn())
        {
            // Nothing has been sent yet at this point; the override does that.
            return true;
        }
        offlineEvents->Keep(_eventName, _body);
        return false;
    }

    // The store exists only from OnSingletonAwake on; before that the count is 0.
    std::size_t KeptEventCount() const { return offlineEvents ? offlineEvents->Count() : 0; }

protected:
    // The file (in the online data folder) that keeps this helper's events across restarts.
    virtual const char* KeptEventsFileName() const = 0;

    void OnSingletonAwake() override
    {
        // Has to come before the subscription, since HandleLoginResult uses the store. The file
        // name is a virtual call, so this cannot move into the constructor of this class, where
        // the derived override is not yet in effect.
        offlineEvents.emplace(OnlineDataFolder::Path() / KeptEventsFileName());
        auto* controller = PlayFabController::Instance();
        this->AttachToController(controller);
        if (controller != nullptr)
        {
            loginResultEventHandlerToken = &this->DeferedEventQueueManagerRef().Subscribe(
                *controller, controller->LoginResultEvent,
                [this](Runtime::EventSender _sender, PlayFabLoginResultEventArgs& _args)
                { HandleLoginResult(_sender, _args); });
        }
    }

    void SendEvent(PlayFabClientAPI::Operation _operation, const std::string& _eventName,
                   const nlohmann::json& _body)
    {
        nlohmann::json request = {{"EventName", _eventName}, {"Body", _body}};
        // Taken before the request is moved from, for the log line on success.
        std::string requestText = request.dump();
        PlayFabClientAPI::CallFor(
            *this, _operation, std::move(request),
            [this, requestText](const nlohmann::json&)
            {
                if (auto* log = CoreSystem::Logging::Instance())
                {
                    log->Log("{0}.WriteEventResponse_Callback - Succesfully wrote event => {1}",
                             Runtime::ClassNameOf(*this), requestText);
                }
            },
            [this](const PlayFabError& _error)
            {
                if (auto* log = CoreSystem::Logging::Instance())
                {
                    log->LogError("{0}.PlayFabError_Callback - {1}", Runtime::ClassNameOf(*this),
                                  _error.GenerateErrorReport());
                }
            });
    }

private:
    void HandleLoginResult(Runtime::EventSender, PlayFabLoginResultEventArgs& _args)
    {
        if (_args.Result() != LoginResult::Success)
        {
            return;
        }
        // TakeAll has emptied the store, so an event that finds the player signed out again is
        // simply kept anew and this loop still ends.
        for (auto& [name, body] : offlineEvents->TakeAll())
        {
            WriteEvent(name, body);
        }
    }

    std::optional<OfflineEventStore> offlineEvents;
    Runtime::EventHandler<PlayFabLoginResultEventArgs>* loginResultEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
