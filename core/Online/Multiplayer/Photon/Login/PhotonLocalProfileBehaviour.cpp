/*
 * Announces a locally made profile for player one a single time, at Start, through the profile
 * controller; without a profile manager or its controller it does nothing.
 */
#include "core/Online/Multiplayer/Photon/Login/PhotonLocalProfileBehaviour.h"

#include "core/Engine/Profile/PlayerOneProfileManager.h"
#include "core/Engine/Profile/PlayerProfileController.h"

#include <memory>
#include <random>

namespace Quorvel::Core::Online::Multiplayer
{

void PhotonLocalProfileBehaviour::Start()
{
    auto* manager = Engine::PlayerOneProfileManager::Instance();
    Engine::PlayerProfileController* controller =
        manager == nullptr ? nullptr : manager->PlayerProfileController();
    if (controller == nullptr)
    {
        return;
    }
    auto profile = std::make_shared<Engine::PlayerProfile>();
    profile->DisplayName = displayName;
    if (profile->DisplayName.empty())
    {
        // Both bounds are inclusive, so the number has four digits whatever is drawn: 4821 gives
        // "Player 4821". A name set in the scene skips the draw.
        std::mt19937 random(std::random_device{}());
        profile->DisplayName =
            "Player " + std::to_string(std::uniform_int_distribution<int>(1000, 9999)(random));
    }
    Engine::PlayerProfileRetrievedEventArgs args(nullptr, manager, std::move(profile),
                                                 Engine::RetrievalSource::Local);
    controller->PlayerProfileRetrieved(this, args);
}

} // namespace Quorvel::Core::Online::Multiplayer
