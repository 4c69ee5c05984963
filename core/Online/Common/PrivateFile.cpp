/*
 * Reads a small file whole, and replaces one by filling a temporary file, flushing it and renaming
 * it over the target. Failures of these steps end in Fail, which turns errno into an exception.
 */
#include "core/Online/Common/PrivateFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace Quorvel::Core::Online
{
namespace
{

// Takes the reason from errno, so call it before another library call can change that.
[[noreturn]] void Fail(const std::string& _what, const std::filesystem::path& _path)
{
    throw std::runtime_error(_what + " " + _path.string() + ": " + std::strerror(errno));
}

// Closes its descriptor on scope exit, a throw included. Copying is barred because two owners
// would close the same number twice; a negative value from a failed open is held but not closed.
class FileDescriptor
{
public:
    explicit FileDescriptor(int _fd) : fd(_fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

} // namespace

std::optional<std::string> PrivateFile::Read(const std::filesystem::path& _path)
{
    std::error_code error;
    if (!std::filesystem::exists(_path, error))
        return std::nullopt;
    std::ifstream in(_path, std::ios::binary);
    if (!in)
        Fail("Cannot open", _path);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        Fail("Cannot read", _path);
    return contents;
}

void PrivateFile::Write(const std::filesystem::path& _path, std::string_view _contents)
{
    std::error_code error;
    // The error is dropped here: if the folder cannot be used, the open below fails and reports
    // it.
    std::filesystem::create_directories(_path.parent_path(), error);
    const std::filesystem::path temporary = _path.string() + ".tmp";
    {
        // O_TRUNC empties a temporary file left behind by an interrupted write.
        FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (file.Get() < 0)
            Fail("Cannot create", temporary);
        std::size_t written = 0;
        while (written < _contents.size())
        {
            // A write may take fewer bytes than offered: if 4 of 10 are taken, written becomes 4
            // and the next call sends the last 6.
            const ssize_t step = ::write(file.Get(), _contents.data() + written, _contents.size() - written);
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
            {
                // unlink can change errno, so the cause of the failed write is put back for the
                // message.
                const int cause = errno;
                ::unlink(temporary.c_str());
                errno = cause;
                Fail("Cannot write", temporary);
            }
            written += static_cast<std::size_t>(step);
        }
        // The data has to reach the disk before the rename, or a crash could leave the real name
        // on incomplete contents.
        if (::fsync(file.Get()) != 0)
        {
            ::unlink(temporary.c_str());
            Fail("Cannot flush", temporary);
        }
    }
    if (::rename(temporary.c_str(), _path.c_str()) != 0)
    {
        const int cause = errno;
        ::unlink(temporary.c_str());
        errno = cause;
        Fail("Cannot replace", _path);
    }
    // Makes the rename itself durable; a failure here does not undo the write.
    FileDescriptor folder(::open(_path.parent_path().empty() ? "." : _path.parent_path().c_str(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
}

} // namespace Quorvel::Core::Online
