/*
 * Holds the payloads of the chain's two requests and two answers. Each object is built once with
 * an owner and refilled before each event, and each setter passes its caller to CheckOwner before
 * changing anything. The getters return references into the object, so their contents last only
 * until the next refill.
 */
#pragma once

#include "core/Online/Common/OnlinePlayerProfile.h"
#include "core/System/Events/MutableEventArgs.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Quorvel::Core::Online
{

// Asks the service side for the profile of a player.
class RetrieveOnlinePlayerProfileEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit RetrieveOnlinePlayerProfileEventArgs(CoreSystem::ObjectReference _owner)
        : MutableEventArgs(_owner)
    {
    }

    const std::string& OnlinePlayerId() const { return onlinePlayerId; }
    // Taken by value and moved in, so the caller's own profile keeps its id.
    void SetOnlinePlayerId(CoreSystem::ObjectReference _caller, std::string _onlinePlayerId)
    {
        CheckOwner(_caller);
        onlinePlayerId = std::move(_onlinePlayerId);
    }

private:
    // Empty until the first SetOnlinePlayerId.
    std::string onlinePlayerId;
};

// Asks the service side for the read-only player data of a player.
class RetrieveOnlinePlayerDataEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit RetrieveOnlinePlayerDataEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner)
    {
    }

    const std::string& OnlinePlayerId() const { return onlinePlayerId; }
    // Same contract as in the profile request; the separate type is what lets each event accept
    // only its own request.
    void SetOnlinePlayerId(CoreSystem::ObjectReference _caller, std::string _onlinePlayerId)
    {
        CheckOwner(_caller);
        onlinePlayerId = std::move(_onlinePlayerId);
    }

private:
    std::string onlinePlayerId;
};

// A fetched profile, with the service's own profile object beside it.
class OnlinePlayerProfileRetrievedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit OnlinePlayerProfileRetrievedEventArgs(CoreSystem::ObjectReference _owner)
        : MutableEventArgs(_owner)
    {
    }

    // Null until a profile has been set, which the manager checks for. The profile is const, so a
    // receiver that wants to fill in PlayerData has to copy it first.
    const std::shared_ptr<const OnlinePlayerProfile>& PlayerProfile() const { return playerProfile; }
    const nlohmann::json& ServicePlayerProfile() const { return servicePlayerProfile; }
    void SetOnlinePlayerProfile(CoreSystem::ObjectReference _caller,
                                std::shared_ptr<const OnlinePlayerProfile> _playerProfile)
    {
        CheckOwner(_caller);
        playerProfile = std::move(_playerProfile);
    }
    // Set separately from the profile, so both setters must be called before each event or one
    // half is left from the previous answer.
    void SetServicePlayerProfile(CoreSystem::ObjectReference _caller, nlohmann::json _servicePlayerProfile)
    {
        CheckOwner(_caller);
        servicePlayerProfile = std::move(_servicePlayerProfile);
    }

private:
    std::shared_ptr<const OnlinePlayerProfile> playerProfile;
    // A JSON null until the first SetServicePlayerProfile.
    nlohmann::json servicePlayerProfile;
};

// Fetched read-only player data: each key with its value's text. (Its setter has the name the
// library gives it.)
class OnlinePlayerDataRetrievedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit OnlinePlayerDataRetrievedEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner)
    {
    }

    // Empty both before the first answer and when the service had no usable records. The manager
    // copies the map into its profile.
    const std::map<std::string, std::string>& PlayerData() const { return playerData; }
    // Takes the player data map, despite its name, and replaces the previous map completely.
    void SetOnlinePlayerProfile(CoreSystem::ObjectReference _caller,
                                std::map<std::string, std::string> _playerData)
    {
        CheckOwner(_caller);
        playerData = std::move(_playerData);
    }

private:
    std::map<std::string, std::string> playerData;
};

} // namespace Quorvel::Core::Online
