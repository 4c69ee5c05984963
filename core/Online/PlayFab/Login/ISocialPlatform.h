#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Core::Online
{

// How the Google provider asks for a server auth code and an ID token.
struct SocialPlatformConfiguration
{
    bool requestServerAuthCode = true;
    bool forceRefresh = false;
    bool requestIdToken = true;
    std::vector<std::string> oauthScopes{"profile"};
};

// The device's social platform (Google Play Games on an Android phone, Game Center on an iPhone):
// authenticates the local user and hands out a server auth code (Game Center: its signed identity)
// that the backend can verify. Its answers may come at once, inside the
// call; the provider takes them through its own queue either way.
class ISocialPlatform
{
public:
    virtual ~ISocialPlatform() = default;

    // Configures and initialises the client, turns its debug log on and makes it the active platform.
    virtual void Activate(const SocialPlatformConfiguration& _configuration) = 0;
    virtual void Authenticate(std::function<void(bool _success)> _callback) = 0;
    // Possibly empty.
    virtual std::string GetServerAuthCode() = 0;
    virtual void FetchTokens(std::function<void(int _resultCode)> _callback) = 0;
    virtual std::string UserId() = 0;
    virtual std::string UserDisplayName() = 0;
    virtual std::string LocalUserName() = 0;
};

// The desktop has no social platform: authentication fails at once, so sign-in goes to the device id.
class DesktopSocialPlatform final : public ISocialPlatform
{
public:
    void Activate(const SocialPlatformConfiguration&) override {}
    void Authenticate(std::function<void(bool _success)> _callback) override { _callback(false); }
    std::string GetServerAuthCode() override { return {}; }
    void FetchTokens(std::function<void(int _resultCode)> _callback) override { _callback(1); }
    std::string UserId() override { return {}; }
    std::string UserDisplayName() override { return {}; }
    std::string LocalUserName() override { return {}; }
};

// The device's platform, as the sign-in takes it: the desktop's unless a test or a port sets another.
class SocialPlatform
{
public:
    static std::shared_ptr<ISocialPlatform> Active();
    static void Use(std::shared_ptr<ISocialPlatform> _platform);
};

} // namespace Quorvel::Core::Online
