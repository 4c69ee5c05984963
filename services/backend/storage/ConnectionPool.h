#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Tessik::Backend
{

// Idle connections of one database driver, opened on demand and reused; a connection borrowed and
// never returned (because it broke) is simply closed.
template <typename Connection> class ConnectionPool
{
public:
    explicit ConnectionPool(std::function<std::unique_ptr<Connection>()> _open) : open(std::move(_open)) {}

    std::unique_ptr<Connection> Borrow()
    {
        {
            std::lock_guard lock(mutex);
            if (!idle.empty())
            {
                auto connection = std::move(idle.back());
                idle.pop_back();
                return connection;
            }
        }
        return open();
    }

    void Return(std::unique_ptr<Connection> _connection)
    {
        std::lock_guard lock(mutex);
        idle.push_back(std::move(_connection));
    }

private:
    std::function<std::unique_ptr<Connection>()> open;
    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> idle;
};

} // namespace Tessik::Backend
