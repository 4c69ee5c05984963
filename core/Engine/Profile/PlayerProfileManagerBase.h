/*
 * Keeps one player's latest profile by listening to a profile controller. On awake the derived
 * class supplies the controller, and the base then subscribes to its retrieval event through the
 * deferred event queue. The handler is the only place the stored profile is written, so
 * PlayerProfile() returns what the last delivered event carried, not what was just raised.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/Engine/Profile/IPlayerProfileManager.h"
#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Engine
{

// Keeps the latest local profile of one player, whatever its source.
template <class T>
class PlayerProfileManagerBase : public ManagerBaseSingleton<T>, public IPlayerProfileManager
{
public:
    Runtime::Ref<Engine::PlayerProfileController> playerProfileController;
    // Set by the first Online profile and not cleared here: a Local profile arriving later
    // replaces the stored one but leaves this true.
    bool isSyncedWithOnline = false;

    const std::shared_ptr<const Engine::PlayerProfile>& PlayerProfile() const override
    {
        return playerProfile;
    }
    Engine::PlayerProfileController* PlayerProfileController() const override
    {
        return playerProfileController.Get();
    }

protected:
    virtual void GetComponents() = 0;

    void OnSingletonAwake() override
    {
        // Must run first, since the subscription needs the controller it fills in. If that stays
        // null, nothing is subscribed and PlayerProfile() stays null.
        GetComponents();
        if (auto* controller = playerProfileController.Get())
        {
            playerProfileRetrievedEventHandlerToken = &this->DeferedEventQueueManagerRef().Subscribe(
                *controller, controller->PlayerProfileRetrievedEvent,
                [this](Runtime::EventSender _sender, PlayerProfileRetrievedEventArgs& _args)
                { HandlePlayerProfileRetrieved(_sender, _args); });
        }
    }

private:
    void HandlePlayerProfileRetrieved(Runtime::EventSender, PlayerProfileRetrievedEventArgs& _args)
    {
        if (_args.Source() == RetrievalSource::Online)
        {
            isSyncedWithOnline = true;
            if (auto* log = CoreSystem::Logging::Instance())
            {
                log->Log("{0}.HandlePlayerProfileRetrieved - Player Profile Synced with Online",
                         Runtime::ClassNameOf(*this));
            }
        }
        // Copies the shared pointer, so the profile outlives the event arguments.
        playerProfile = _args.PlayerProfile();
    }

    std::shared_ptr<const Engine::PlayerProfile> playerProfile;
    Runtime::EventHandler<PlayerProfileRetrievedEventArgs>* playerProfileRetrievedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Engine
