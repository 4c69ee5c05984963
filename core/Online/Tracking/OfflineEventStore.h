#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Quorvel::Core::Online
{

// The events written while signed out, oldest first, kept in a file of the user's data folder so a
// restart loses none. At most maxEvents: beyond that the oldest go, with one warning per overflow.
// A file that cannot be read or parsed gives one warning and an empty store.
class OfflineEventStore
{
public:
    using KeptEvent = std::pair<std::string, nlohmann::json>; // event name, body
    static constexpr std::size_t maxEvents = 1000;

    explicit OfflineEventStore(std::filesystem::path _file);

    void Keep(std::string _eventName, nlohmann::json _body);
    // Every kept event, oldest first; the store (and its file) is empty afterwards.
    std::deque<KeptEvent> TakeAll();

    std::size_t Count() const { return events.size(); }
    bool Empty() const { return events.empty(); }

private:
    void Load();
    void Save() const;

    std::filesystem::path file;
    std::deque<KeptEvent> events;
    bool overflowWarned = false;
};

} // namespace Quorvel::Core::Online
