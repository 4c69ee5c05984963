/*
 * Queues file writes and carries them out on one worker thread. Write appends to the queue under
 * the mutex and wakes the worker, which moves the front entry into current, releases the lock for
 * the slow disk work and takes it again afterwards. Read looks at the queue and at current before
 * it goes to the disk, so callers see their own writes at once. The one Writer is created at first
 * use, and its destructor joins the thread.
 */
#include "core/Online/Common/BackgroundFileWriter.h"

#include "core/Online/Common/PrivateFile.h"
#include "core/System/Logging/Logging.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Quorvel::Core::Online
{
namespace
{

class Writer
{
public:
    Writer() : worker([this] { Work(); }) {}
    ~Writer()
    {
        {
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
    }

    void Add(std::filesystem::path _path, std::string _contents)
    {
        {
            std::lock_guard lock(mutex);
            pending.emplace_back(std::move(_path), std::move(_contents));
        }
        wake.notify_all();
    }

    std::optional<std::string> Pending(const std::filesystem::path& _path)
    {
        std::lock_guard lock(mutex);
        // Newest first: with A and then B queued for one path, B is the answer.
        for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry)
            if (entry->first == _path)
                return entry->second;
        // Checked after the queue, because the entry being written is older than any that still
        // waits.
        if (writing && current.first == _path)
            return current.second;
        return std::nullopt;
    }

    void Flush()
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough, since the last entry leaves it before its write begins.
        idle.wait(lock, [this] { return pending.empty() && !writing; });
    }

private:
    void Work()
    {
        std::unique_lock lock(mutex);
        for (;;)
        {
            wake.wait(lock, [this] { return stopping || !pending.empty(); });
            if (pending.empty())
                return; // stopping, with nothing left to write
            current = std::move(pending.front());
            pending.pop_front();
            writing = true;
            // Only this thread changes current, and it does so under the lock, so it can read it
            // unlocked while Pending reads it too.
            lock.unlock();
            try
            {
                PrivateFile::Write(current.first, current.second);
            }
            catch (const std::runtime_error& _error)
            {
                CoreSystem::Logging::Live()->LogWarning("BackgroundFileWriter.Write - {0}", _error.what());
            }
            lock.lock();
            writing = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::pair<std::filesystem::path, std::string>> pending;
    std::pair<std::filesystem::path, std::string> current; // being written while `writing`
    bool writing = false;
    bool stopping = false;
    std::thread worker; // last: starts once the rest exists
};

Writer& TheWriter()
{
    static Writer writer;
    return writer;
}

} // namespace

void BackgroundFileWriter::Write(std::filesystem::path _path, std::string _contents)
{
    TheWriter().Add(std::move(_path), std::move(_contents));
}

std::optional<std::string> BackgroundFileWriter::Read(const std::filesystem::path& _path)
{
    // An entry stays visible here until its write has ended, so when none is found the file can be
    // read without waiting.
    if (auto pending = TheWriter().Pending(_path))
        return pending;
    return PrivateFile::Read(_path);
}

void BackgroundFileWriter::Flush()
{
    TheWriter().Flush();
}

} // namespace Quorvel::Core::Online
