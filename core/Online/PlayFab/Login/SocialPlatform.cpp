/*
 * Keeps the one social platform that the process currently uses, starting with the desktop one.
 */
#include "core/Online/PlayFab/Login/ISocialPlatform.h"

namespace Quorvel::Core::Online
{
namespace
{

// Created at first use, so it is ready however early Active is called. Returned by reference so
// that Use can replace it.
std::shared_ptr<ISocialPlatform>& Platform()
{
    static std::shared_ptr<ISocialPlatform> platform = std::make_shared<DesktopSocialPlatform>();
    return platform;
}

} // namespace

std::shared_ptr<ISocialPlatform> SocialPlatform::Active()
{
    return Platform();
}

void SocialPlatform::Use(std::shared_ptr<ISocialPlatform> _platform)
{
    // Null brings the desktop platform back, so Active never returns null. Holders of the earlier
    // pointer keep the earlier platform.
    Platform() = _platform ? std::move(_platform) : std::make_shared<DesktopSocialPlatform>();
}

} // namespace Quorvel::Core::Online
