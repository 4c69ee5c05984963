#pragma once

#include <cstdint>
#include <string>

namespace Quorvel::Core::Engine
{

// The application's version, a settings asset.
class AppInfo
{
public:
    std::string version = "0.0.0.0";
    std::int32_t versionNumber = 0;

    const std::string& Version() const { return version; }
    std::int32_t VersionNumber() const { return versionNumber; }
};

} // namespace Quorvel::Core::Engine
