#pragma once

#include "core/Online/Common/OnlinePlayerProfile.h"

#include <cstdint>
#include <memory>

namespace Quorvel::Core::Online
{

class IOnlinePlayerProfileManager
{
public:
    virtual ~IOnlinePlayerProfileManager() = default;

    virtual std::int32_t ID() const = 0;
    // Null until the system has gone online.
    virtual const std::shared_ptr<Online::OnlinePlayerProfile>& OnlinePlayerProfile() const = 0;
};

} // namespace Quorvel::Core::Online
