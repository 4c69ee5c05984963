#include "services/rooms/server/IoWorker.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/server/TcpSession.h"

namespace Tessik::Rooms
{

namespace
{

thread_local const IoWorker* current = nullptr;

} // namespace

IoWorker::IoWorker()
    : readBuffer(Limits::MaxFramePayload + 4),
      poller(io, [this](PeerId _peer, bool _hungUp) { return ReadFrom(_peer, _hungUp); })
{
}

IoWorker::~IoWorker()
{
    Join();
}

void IoWorker::Start()
{
    thread = std::thread(
        [this]
        {
            current = this;
            io.run();
        });
}

void IoWorker::Join()
{
    if (thread.joinable())
    {
        thread.join();
    }
}

bool IoWorker::Adopt(std::shared_ptr<TcpSession> _session, int _descriptor)
{
    const PeerId peer = _session->Id();
    sessions.emplace(peer, std::move(_session));
    return poller.Add(_descriptor, peer);
}

void IoWorker::Release(PeerId _peer, int _descriptor)
{
    poller.Remove(_descriptor);
    sessions.erase(_peer);
}

bool IoWorker::IsCurrent() const
{
    return current == this;
}

bool IoWorker::ReadFrom(PeerId _peer, bool _hungUp)
{
    const auto it = sessions.find(_peer);
    if (it == sessions.end())
    {
        return false; // closed earlier in the same pass
    }
    const std::shared_ptr<TcpSession> session = it->second; // reading may close and forget it
    reading = true;
    const bool more = session->ReadAvailable(_hungUp);
    reading = false;
    // What this connection's frames produced goes out before the next connection is read: flushed
    // once per pass instead, the first relay of a pass over many connections would wait for all of
    // them.
    FlushQueued();
    // Between reads, so that the frames of one read are all handled on one thread, in order.
    if (session->MoveToRoom())
    {
        return false; // its new worker's poller reports what is still waiting
    }
    return more;
}

void IoWorker::ScheduleFlush(std::shared_ptr<TcpSession> _session)
{
    toFlush.push_back(std::move(_session));
    if (!reading && !flushPosted)
    {
        flushPosted = true;
        asio::post(io,
                   [this]
                   {
                       flushPosted = false;
                       FlushQueued();
                   });
    }
}

void IoWorker::FlushQueued()
{
    // Flushing only writes (or posts): it never schedules another flush, so the list holds still.
    for (const auto& session : toFlush)
    {
        session->Flush();
    }
    toFlush.clear();
}

} // namespace Tessik::Rooms
