#pragma once

namespace Runtime
{
class Component;
}

namespace Quorvel::Core::CoreSystem
{

// One subscription held by a deferred event queue.
class IDeferedEventQueueElement
{
public:
    virtual ~IDeferedEventQueueElement() = default;

    // Delivers what was raised into the element since the last processing.
    virtual void Process() = 0;
    // The address of the element's token: how a token leads back to its element.
    virtual const void* Key() const = 0;

    // The component whose queue holds the element, as the deferred-event trace names it; set by the queue.
    void Receiver(const Runtime::Component* _receiver) { receiver = _receiver; }

protected:
    const Runtime::Component* receiver = nullptr;
};

} // namespace Quorvel::Core::CoreSystem
