#pragma once

#include <cstdint>
#include <string>

namespace Quorvel::Core::Online
{

// Where the mobile service puts its one banner on the screen.
enum class BannerPosition : std::uint8_t
{
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center,
};

// What the game asks of the mobile ads service, and nothing more.
class IMobileAdsService
{
public:
    virtual ~IMobileAdsService() = default;

    virtual void Initialize(const std::string& _gameId, bool _testMode) = 0;
    virtual bool IsReady(const std::string& _placementId) = 0;
    virtual void SetPosition(BannerPosition _position) = 0;
    virtual void Show(const std::string& _placementId) = 0;
    // Hides the banner without destroying it.
    virtual void Hide() = 0;
};

} // namespace Quorvel::Core::Online
