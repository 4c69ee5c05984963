#pragma once

#include "runtime/object/Component.h"

#include <string>

namespace Quorvel::Core::Online::Multiplayer
{

// Where the online services do not fill player one's profile (no sign-in in the scene), announces a
// local one at the first frame, so that the room log-in, which starts from the profile, still runs.
class PhotonLocalProfileBehaviour : public Runtime::Component
{
public:
    // Set in the scene; empty draws "Player" and four digits.
    std::string displayName;

protected:
    void Start() override;
};

} // namespace Quorvel::Core::Online::Multiplayer
