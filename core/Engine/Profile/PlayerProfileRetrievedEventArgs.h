/*
 * Bundles one profile retrieval into arguments that are filled by the constructor and have no
 * setters. PlayerProfileManagerBase reads the source to decide whether to mark itself synced, then
 * takes a share of the profile.
 */
#pragma once

#include "core/Engine/Profile/PlayerProfile.h"
#include "core/Engine/Profile/RetrievalSource.h"
#include "core/System/Events/EventArgs.h"

#include <memory>

namespace Quorvel::Core::Online
{
class IOnlinePlayerProfileManager;
}

namespace Quorvel::Core::Engine
{

class IPlayerProfileManager;

// A new local profile: who fetched it, whose it is, and where it came from. A new instance per raise.
class PlayerProfileRetrievedEventArgs : public CoreSystem::EventArgs
{
public:
    // The profile arrives by value and is moved in, so these arguments share its ownership. Both
    // managers are kept as plain pointers, neither owned nor checked for null.
    PlayerProfileRetrievedEventArgs(Online::IOnlinePlayerProfileManager* _onlinePlayer,
                                    IPlayerProfileManager* _playerProfileManager,
                                    std::shared_ptr<const Engine::PlayerProfile> _playerProfile,
                                    RetrievalSource _source)
        : onlinePlayer(_onlinePlayer), playerProfileManager(_playerProfileManager),
          playerProfile(std::move(_playerProfile)), source(_source)
    {
    }

    Online::IOnlinePlayerProfileManager* OnlinePlayer() const { return onlinePlayer; }
    IPlayerProfileManager* PlayerProfileManager() const { return playerProfileManager; }
    // The reference lives only as long as these arguments; copy the shared pointer to keep the
    // profile.
    const std::shared_ptr<const Engine::PlayerProfile>& PlayerProfile() const { return playerProfile; }
    RetrievalSource Source() const { return source; }

private:
    Online::IOnlinePlayerProfileManager* onlinePlayer;
    IPlayerProfileManager* playerProfileManager;
    std::shared_ptr<const Engine::PlayerProfile> playerProfile;
    RetrievalSource source;
};

} // namespace Quorvel::Core::Engine
