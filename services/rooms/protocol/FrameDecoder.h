#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tessik::Rooms
{

// Splits a byte stream into frame payloads (4-byte big-endian length, then the payload). Bytes are
// appended as they arrive and payloads taken out one by one, so a reader can stop between frames
// and resume later without losing any.
class FrameDecoder
{
public:
    void Append(std::span<const std::uint8_t> _bytes);
    // Takes the next whole payload; false when it has not fully arrived. Throws ProtocolError on a
    // length above the frame cap or of zero (every payload starts with its message type). The
    // payload stays valid until the next Append or Reset.
    bool Next(std::span<const std::uint8_t>& _payload);
    void Reset();

    std::size_t BufferedBytes() const { return buffer.size() - readOffset; }

private:
    std::vector<std::uint8_t> buffer;
    std::size_t readOffset = 0;
};

} // namespace Tessik::Rooms
