#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"

namespace Quorvel::Core::Online::Multiplayer
{

// Marks a scene as part of the online flow: PhotonManager stays connected only while the loaded scene
// has one.
class MultiplayerCommonManager : public Engine::ManagerBaseSingleton<MultiplayerCommonManager>
{
};

} // namespace Quorvel::Core::Online::Multiplayer
