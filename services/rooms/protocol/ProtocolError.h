#pragma once

#include <stdexcept>

namespace Tessik::Rooms
{

// Thrown by the decoders for any frame that does not follow PROTOCOL.md; the server answers it by
// closing the offending connection, never by guessing what the peer meant.
class ProtocolError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tessik::Rooms

namespace Tessik::Rooms
{

// A frame announced above the cap: refused before its payload is read.
class FrameTooLarge : public ProtocolError
{
public:
    using ProtocolError::ProtocolError;
};

} // namespace Tessik::Rooms
