#pragma once

#include <filesystem>

namespace Quorvel::Core::Online
{

// Where the online components keep their files (the device id, the kept events): the user's data
// folder unless a tool or test points them elsewhere.
class OnlineDataFolder
{
public:
    static const std::filesystem::path& Path();
    static void Use(std::filesystem::path _folder);
};

} // namespace Quorvel::Core::Online
