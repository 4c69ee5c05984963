#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace Runtime
{

// The listeners of a control's notification (a click, a changed value), called in the order added.
// A listener removed while the list is being invoked is not called again, and one added then is
// first called by the next invocation, as with Event. A copied control starts with no listeners.
template <class... Args> class ListenerList
{
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint32_t;

    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    Id AddListener(Listener _listener)
    {
        entries.push_back({++lastId, std::move(_listener)});
        return lastId;
    }
    bool RemoveListener(Id _id)
    {
        for (Entry& entry : entries)
            if (entry.id == _id && entry.Live())
            {
                entry.id = 0; // destroyed by Compact, never while it may be running
                pendingErase = true;
                Compact();
                return true;
            }
        return false;
    }
    void RemoveAllListeners()
    {
        for (Entry& entry : entries)
            entry.id = 0;
        pendingErase = true;
        Compact();
    }
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const Entry& entry : entries)
            count += entry.Live() ? 1 : 0;
        return count;
    }

    void Invoke(Args... _args)
    {
        InvokeScope scope(*this);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries[i].Live())
                entries[i].listener(_args...);
    }

private:
    struct Entry
    {
        Id id; // 0 once removed
        Listener listener;

        bool Live() const { return id != 0 && listener; }
    };

    // Keeps the depth right when a listener throws, and compacts after the outermost invocation.
    struct InvokeScope
    {
        explicit InvokeScope(ListenerList& _list) : list(_list) { ++list.depth; }
        ~InvokeScope()
        {
            --list.depth;
            list.Compact();
        }
        ListenerList& list;
    };

    void Compact()
    {
        if (depth > 0 || !pendingErase)
            return;
        std::erase_if(entries, [](const Entry& _entry) { return !_entry.Live(); });
        pendingErase = false;
    }

    // A deque, so a listener added during an invocation does not move the one that is running.
    std::deque<Entry> entries;
    Id lastId = 0;
    int depth = 0;
    bool pendingErase = false;
};

} // namespace Runtime
