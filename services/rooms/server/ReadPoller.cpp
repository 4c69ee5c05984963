#include "services/rooms/server/ReadPoller.h"

#include <system_error>
#include <unistd.h>

namespace Tessik::Rooms
{

namespace
{

int NewEpoll()
{
    const int descriptor = epoll_create1(EPOLL_CLOEXEC);
    if (descriptor < 0)
    {
        throw std::system_error(errno, std::generic_category(), "epoll_create1");
    }
    return descriptor;
}

} // namespace

ReadPoller::ReadPoller(asio::io_context& _io, OnReadable _onReadable)
    : io(_io), epoll(_io, NewEpoll()), onReadable(std::move(_onReadable))
{
    Arm();
}

ReadPoller::~ReadPoller() = default;

bool ReadPoller::Add(int _descriptor, PeerId _peer)
{
    // Keyed by peer, not by session: a pass may close a connection whose event is still to come.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
    event.data.u64 = _peer;
    return epoll_ctl(epoll.native_handle(), EPOLL_CTL_ADD, _descriptor, &event) == 0;
}

void ReadPoller::Remove(int _descriptor)
{
    epoll_ctl(epoll.native_handle(), EPOLL_CTL_DEL, _descriptor, nullptr);
}

void ReadPoller::Stop()
{
    stopped = true;
    asio::error_code ignored;
    epoll.close(ignored);
}

void ReadPoller::Arm()
{
    epoll.async_wait(asio::posix::stream_descriptor::wait_read,
                     [this](const asio::error_code& _error)
                     {
                         if (!_error && !stopped)
                         {
                             Pass();
                         }
                     });
}

void ReadPoller::Pass()
{
    for (PeerId peer : unfinished)
    {
        serving.emplace_back(peer, false); // a hang-up seen earlier is the reader's to remember
    }
    unfinished.clear();
    const int count = epoll_wait(epoll.native_handle(), events.data(), static_cast<int>(events.size()), 0);
    for (int i = 0; i < count; ++i)
    {
        const epoll_event& event = events[static_cast<std::size_t>(i)];
        serving.emplace_back(event.data.u64, (event.events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0);
    }
    for (const auto& [peer, hungUp] : serving)
    {
        if (onReadable(peer, hungUp) && !stopped)
        {
            unfinished.push_back(peer);
        }
    }
    serving.clear();
    if (stopped)
    {
        return;
    }
    // A full batch may have more behind it, and unfinished readers need a turn: pass again after
    // whatever else is queued instead of waiting for an edge that will not come.
    if (count == static_cast<int>(events.size()) || !unfinished.empty())
    {
        asio::post(io,
                   [this]
                   {
                       if (!stopped)
                       {
                           Pass();
                       }
                   });
        return;
    }
    Arm();
}

} // namespace Tessik::Rooms
