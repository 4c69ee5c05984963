#pragma once

#include <filesystem>
#include <string>

namespace Quorvel::Core::Online
{

// The device's unique identifier for the device sign-in: 128 random bits, made on the first run and
// kept in the user's data folder (readable by the user only). Never a hardware id, never logged.
class DeviceUniqueIdentifier
{
public:
    static constexpr const char* fileName = "device-id";

    // The stored id, or a new one when there is none, stored in the background. A file that cannot be
    // read or does not hold an id gives one warning and is replaced by a new id.
    static std::string Get(const std::filesystem::path& _folder);
};

} // namespace Quorvel::Core::Online
