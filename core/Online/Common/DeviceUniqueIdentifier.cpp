/*
 * Gives the device a random id that stays the same from run to run. Get reads the stored text,
 * trims trailing white space and returns it if it has the form of an id. When nothing usable was
 * read, NewId draws fresh bytes from the system, and the new id is returned at once while a
 * background write stores it.
 */
#include "core/Online/Common/DeviceUniqueIdentifier.h"

#include "core/Online/Common/BackgroundFileWriter.h"
#include "core/System/Logging/Logging.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/random.h>

namespace Quorvel::Core::Online
{
namespace
{

constexpr std::size_t idBytes = 16;

bool IsId(std::string_view _text)
{
    // 16 bytes at two hexadecimal digits each make 32 characters; upper case passes too, though
    // NewId writes lower case.
    return _text.size() == idBytes * 2 &&
           std::ranges::all_of(_text,
                               [](char _c) { return std::isxdigit(static_cast<unsigned char>(_c)) != 0; });
}

std::string NewId()
{
    std::array<std::uint8_t, idBytes> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size())
    {
        // The call may deliver fewer bytes than asked for: after 10 of 16, the next pass asks for
        // 6 at offset 10.
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0)
        {
            // A signal interrupted the call before it delivered anything, so it is simply
            // repeated.
            if (errno == EINTR)
                continue;
            throw std::runtime_error("The system has no random numbers for a device id");
        }
        filled += static_cast<std::size_t>(got);
    }
    std::string id;
    // The leading zero matters: byte 10 becomes 0a, which keeps the length at 32 for IsId.
    for (const auto byte : bytes)
        id += fmt::format("{0:02x}", byte);
    return id;
}

} // namespace

std::string DeviceUniqueIdentifier::Get(const std::filesystem::path& _folder)
{
    const auto path = _folder / fileName;
    try
    {
        if (const auto stored = BackgroundFileWriter::Read(path))
        {
            std::string id = *stored;
            // The file ends in a newline, which would make 33 characters and fail the length
            // check.
            while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
                id.pop_back();
            if (IsId(id))
                return id;
            CoreSystem::Logging::Live()->LogWarning("DeviceUniqueIdentifier.Get - The device id file {0} "
                                                    "does not hold an id; a new id replaces it",
                                                    path.string());
        }
    }
    catch (const std::runtime_error& _error)
    {
        CoreSystem::Logging::Live()->LogWarning(
            "DeviceUniqueIdentifier.Get - {0}; a new device id replaces it", _error.what());
    }
    // Stored in the background: flushing a new file to disk can take longer than a frame. If it
    // cannot be stored this run still signs in with it, and the next run makes another.
    std::string id = NewId();
    // A further call before the file is written gets this same id, because Read also looks at
    // pending writes.
    BackgroundFileWriter::Write(path, id + "\n");
    return id;
}

} // namespace Quorvel::Core::Online
