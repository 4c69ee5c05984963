#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// Writes private files (PrivateFile::Write) on a thread of its own, so that flushing them to disk
// never holds up a frame. Writes run one at a time in the order they were asked for; the last one
// asked for a file is the one that stays. Pending writes are finished when the program ends. A
// failed write is logged as a warning (the caller keeps the values in memory).
class BackgroundFileWriter
{
public:
    static void Write(std::filesystem::path _path, std::string _contents);
    // What the file holds once the writes asked for are done: the latest pending contents, else
    // PrivateFile::Read. Never waits for a write.
    static std::optional<std::string> Read(const std::filesystem::path& _path);
    // Returns once every write asked for so far is done (tests, and a clean stop).
    static void Flush();
};

} // namespace Quorvel::Core::Online
