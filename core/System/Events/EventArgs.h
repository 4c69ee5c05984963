#pragma once

namespace Quorvel::Core::CoreSystem
{

// The plain, empty event arguments; argument classes with data derive from it.
class EventArgs
{
public:
    virtual ~EventArgs() = default;

    // What plain events are raised and delivered with. It has no state, so sharing one is safe.
    static EventArgs Empty;
};

inline EventArgs EventArgs::Empty{};

} // namespace Quorvel::Core::CoreSystem
