#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Core::Online
{

// Small files only the user may read (mode 0600), written atomically: a temporary file beside the
// real one, flushed to disk and renamed over it, so a crash leaves the old file or the new one.
class PrivateFile
{
public:
    // The whole file, or nothing when it does not exist; throws std::runtime_error when it exists
    // but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& _path);
    // Creates the folder if needed; throws std::runtime_error (the old file untouched) on failure.
    static void Write(const std::filesystem::path& _path, std::string_view _contents);
};

} // namespace Quorvel::Core::Online
