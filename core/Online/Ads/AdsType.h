#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvel::Core::Online
{

// The advertising services an error can come from.
enum class AdsType : std::int32_t
{
    AdDuplex = 0,
    Microsoft = 1,
    Vungle = 2,
    Unity = 3,
};

// The enumerator's name, as the managers' log lines show it.
constexpr std::string_view AdsTypeName(AdsType _type)
{
    switch (_type)
    {
    case AdsType::AdDuplex:
        return "AdDuplex";
    case AdsType::Microsoft:
        return "Microsoft";
    case AdsType::Vungle:
        return "Vungle";
    case AdsType::Unity:
        return "Unity";
    }
    return "Unknown";
}

} // namespace Quorvel::Core::Online
