#pragma once

#include "core/Online/Ads/AdsType.h"

#include <string>
#include <utility>

namespace Quorvel::Core::Online
{

// An advertising service's error, made new for each raise.
class AdsCommonErrorEventArgs
{
public:
    AdsCommonErrorEventArgs(AdsType _adType, std::string _errorMessage)
        : adType(_adType), errorMessage(std::move(_errorMessage))
    {
    }

    AdsType AdType() const { return adType; }
    const std::string& ErrorMessage() const { return errorMessage; }

private:
    AdsType adType;
    std::string errorMessage;
};

} // namespace Quorvel::Core::Online
