#include "core/System/Events/DeferedEventQueueManager.h"

#include <algorithm>

namespace Quorvel::Core::CoreSystem
{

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
    const std::size_t count = deferedEventQueue.size();
    for (std::size_t i = 0; i < count; ++i)
        if (deferedEventQueue[i])
            deferedEventQueue[i]->Process();
}

void DeferedEventQueueManager::AddElement(std::unique_ptr<IDeferedEventQueueElement> _element)
{
    deferedEventQueue.push_back(std::move(_element));
}

void DeferedEventQueueManager::RemoveElement(const void* _key)
{
    auto found = std::find_if(deferedEventQueue.begin(), deferedEventQueue.end(),
                              [_key](const auto& _element) { return _element && _element->Key() == _key; });
    if (found == deferedEventQueue.end())
        return;
    if (isProcessing)
        removedDuringProcess.push_back(std::move(*found));
    else
        deferedEventQueue.erase(found);
}

} // namespace Quorvel::Core::CoreSystem
