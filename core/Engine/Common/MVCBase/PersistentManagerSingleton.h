#pragma once

#include "core/Engine/Common/MVCBase/PersistentGameObjectSingleton.h"
#include "core/System/Events/DeferedEventQueueManager.h"
#include "core/System/Events/IDeferedEventQueueManager.h"

#include <memory>

namespace Quorvel::Core::Engine
{

// A persistent singleton with its own deferred event queue, processed in its own engine per-frame
// call rather than through an update manager. Overrides of Update call this one first.
template <class T> class PersistentManagerSingleton : public PersistentGameObjectSingleton<T>
{
protected:
    PersistentManagerSingleton() { this->ReceiveUpdates(true); }
    // A copy gets a fresh, empty queue.
    PersistentManagerSingleton(const PersistentManagerSingleton& _other)
        : PersistentGameObjectSingleton<T>(_other),
          deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>(this))
    {
    }

    CoreSystem::IDeferedEventQueueManager& DeferedEventQueueManagerRef() { return *deferedEventQueueManager; }

    void Update() override { deferedEventQueueManager->Process(); }

private:
    std::unique_ptr<CoreSystem::IDeferedEventQueueManager> deferedEventQueueManager =
        std::make_unique<CoreSystem::DeferedEventQueueManager>(this);
};

} // namespace Quorvel::Core::Engine
