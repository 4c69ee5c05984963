#pragma once

#include "core/System/Events/IDeferedEventQueueElement.h"
#include "core/System/Events/IDeferedEventQueueManager.h"
#include "runtime/object/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvel::Core::CoreSystem
{

// The deferred event queue every behaviour and manager owns. Elements are kept in the order they
// were added and processed in that order; a token's address is its element's key.
//
// Changes from inside one of its own handlers: an element added during processing is first processed
// at the next processing; one removed during processing is not processed again and is released when
// the processing ends, so a handler may remove its own token.
class DeferedEventQueueManager final : public IDeferedEventQueueManager
{
public:
    // _receiver: the component that processes the queue, named by the deferred-event trace.
    explicit DeferedEventQueueManager(const Runtime::Component* _receiver = nullptr) : receiver(_receiver) {}
    // Takes the tokens made by Subscribe off the events that are still there.
    ~DeferedEventQueueManager() override;
    DeferedEventQueueManager(const DeferedEventQueueManager&) = delete;
    DeferedEventQueueManager& operator=(const DeferedEventQueueManager&) = delete;

    // A handler that throws ends this processing and the error goes on to the caller; that element and
    // the later ones keep their raises for the next processing.
    void Process() override;

    std::size_t Count() const { return deferedEventQueue.size() - removedDuringProcess.size(); }

protected:
    void AddElement(std::unique_ptr<IDeferedEventQueueElement> _element) override;
    void RemoveElement(const void* _key) override;
    void LeaveWhenGone(const void* _key, Runtime::Object& _eventOwner,
                       std::function<void()> _unsubscribe) override;

private:
    std::vector<std::unique_ptr<IDeferedEventQueueElement>> deferedEventQueue;
    // Elements removed while processing: kept alive (their handler may be running) until it ends.
    std::vector<std::unique_ptr<IDeferedEventQueueElement>> removedDuringProcess;
    bool isProcessing = false;
    const Runtime::Component* receiver;

    // A token made by Subscribe, and how it leaves its event.
    struct Subscription
    {
        const void* key;
        Runtime::Ref<Runtime::Object> eventOwner;
        std::function<void()> unsubscribe;

        void Leave() const
        {
            if (eventOwner)
                unsubscribe();
        }
    };
    std::vector<Subscription> subscriptions;
};

} // namespace Quorvel::Core::CoreSystem
