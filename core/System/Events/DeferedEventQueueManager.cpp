/*
 * Runs the queued elements in order and ties each subscription to the life of its event's owner.
 * Removal first takes the token off its event, then drops the element. While processing runs,
 * removal leaves an empty slot instead of shrinking the queue, and the scope object tidies up at
 * the end.
 */
#include "core/System/Events/DeferedEventQueueManager.h"

#include <algorithm>

namespace Quorvel::Core::CoreSystem
{

DeferedEventQueueManager::~DeferedEventQueueManager()
{
    // Runs before the members are destroyed, so the tokens still exist while they are being
    // unsubscribed.
    for (const Subscription& subscription : subscriptions)
        subscription.Leave();
}

void DeferedEventQueueManager::Process()
{
    // Ends the processing the same way whether it finished or a handler threw.
    struct ProcessingScope
    {
        DeferedEventQueueManager& queue;
        ~ProcessingScope()
        {
            queue.isProcessing = false;
            if (!queue.removedDuringProcess.empty())
            {
                std::erase(queue.deferedEventQueue, nullptr);
                queue.removedDuringProcess.clear();
            }
        }
    };
    isProcessing = true;
    ProcessingScope scope{*this};
    // Handlers may append, so the count is fixed first; indexing also survives the reallocation
    // that would invalidate iterators.
    const std::size_t count = deferedEventQueue.size();
    for (std::size_t i = 0; i < count; ++i)
        if (deferedEventQueue[i])
            deferedEventQueue[i]->Process();
}

void DeferedEventQueueManager::AddElement(std::unique_ptr<IDeferedEventQueueElement> _element)
{
    _element->Receiver(receiver);
    deferedEventQueue.push_back(std::move(_element));
}

void DeferedEventQueueManager::RemoveElement(const void* _key)
{
    auto subscription =
        std::find_if(subscriptions.begin(), subscriptions.end(),
                     [_key](const Subscription& _subscription) { return _subscription.key == _key; });
    if (subscription != subscriptions.end())
    {
        // Must come before the element is released, or the event would keep a handler that no
        // longer exists.
        subscription->Leave();
        subscriptions.erase(subscription);
    }

    auto found = std::find_if(deferedEventQueue.begin(), deferedEventQueue.end(),
                              [_key](const auto& _element) { return _element && _element->Key() == _key; });
    if (found == deferedEventQueue.end())
        return;
    // Moving out leaves null at the same index, so the running loop neither skips nor repeats a
    // neighbour.
    if (isProcessing)
        removedDuringProcess.push_back(std::move(*found));
    else
        deferedEventQueue.erase(found);
}

void DeferedEventQueueManager::LeaveWhenGone(const void* _key, Runtime::Object& _eventOwner,
                                             std::function<void()> _unsubscribe)
{
    subscriptions.push_back({_key, &_eventOwner, std::move(_unsubscribe)});
}

} // namespace Quorvel::Core::CoreSystem
