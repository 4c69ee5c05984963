/*
 * Keeps a bounded queue of unsent events in memory and mirrors it to a file. Construction loads
 * what an earlier run left; Keep and TakeAll change the queue and then rewrite the whole file from
 * it, so the file follows memory and not the other way round. Reading happens in the constructor
 * itself, while writes go through BackgroundFileWriter.
 */
#include "core/Online/Tracking/OfflineEventStore.h"

#include "core/Online/Common/BackgroundFileWriter.h"
#include "core/System/Logging/Logging.h"

#include <stdexcept>

namespace Quorvel::Core::Online
{
namespace
{

using CoreSystem::Logging;

} // namespace

OfflineEventStore::OfflineEventStore(std::filesystem::path _file) : file(std::move(_file))
{
    Load();
}

void OfflineEventStore::Keep(std::string _eventName, nlohmann::json _body)
{
    events.emplace_back(std::move(_eventName), std::move(_body));
    if (events.size() > maxEvents)
    {
        // Each call adds one event, so removing one restores the limit: the 1001st event pushes
        // out the first.
        events.pop_front();
        if (!overflowWarned)
        {
            overflowWarned = true;
            Logging::Live()->LogWarning(
                "OfflineEventStore.Keep - More than {0} events kept while offline; the oldest "
                "are dropped",
                maxEvents);
        }
    }
    Save();
}

std::deque<OfflineEventStore::KeptEvent> OfflineEventStore::TakeAll()
{
    std::deque<KeptEvent> taken;
    // The swap empties the queue before the caller handles the events, so an event kept again
    // meanwhile joins a fresh queue and not the list being walked.
    taken.swap(events);
    overflowWarned = false;
    if (!taken.empty())
    {
        Save();
    }
    return taken;
}

void OfflineEventStore::Load()
{
    try
    {
        const auto text = BackgroundFileWriter::Read(file);
        if (!text)
        {
            return;
        }
        const auto document = nlohmann::json::parse(*text);
        if (!document.is_array())
        {
            throw std::runtime_error("not a list of events");
        }
        for (const auto& entry : document)
        {
            // The body is kept as it was given.
            if (!entry.is_object() || !entry.contains("EventName") || !entry["EventName"].is_string() ||
                !entry.contains("Body"))
            {
                // One bad entry rejects the whole file: if the third of five is malformed, the
                // catch below also clears the two already loaded.
                throw std::runtime_error("an entry is not an event");
            }
            events.emplace_back(entry["EventName"].get<std::string>(), entry["Body"]);
        }
        while (events.size() > maxEvents)
        {
            events.pop_front();
        }
    }
    catch (const std::exception& _error)
    {
        events.clear();
        Logging::Live()->LogWarning(
            "OfflineEventStore.Load - The kept events in {0} cannot be read ({1}); starting "
            "with none",
            file.string(), _error.what());
    }
}

void OfflineEventStore::Save() const
{
    nlohmann::json document = nlohmann::json::array();
    for (const auto& [name, body] : events)
    {
        document.push_back({{"EventName", name}, {"Body", body}});
    }
    // In the background: flushing to disk can take longer than a frame. If it fails the events stay in
    // memory for this run.
    BackgroundFileWriter::Write(file, document.dump());
}

} // namespace Quorvel::Core::Online
