#include "services/rooms/protocol/FrameDecoder.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/ProtocolError.h"

namespace Tessik::Rooms
{

void FrameDecoder::Append(std::span<const std::uint8_t> _bytes)
{
    // Compact before growing so the buffer never holds more than one unread tail plus new bytes.
    if (readOffset > 0)
    {
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(readOffset));
        readOffset = 0;
    }
    buffer.insert(buffer.end(), _bytes.begin(), _bytes.end());
}

bool FrameDecoder::Next(std::span<const std::uint8_t>& _payload)
{
    const std::size_t available = buffer.size() - readOffset;
    if (available < 4)
    {
        return false;
    }
    const std::uint8_t* head = buffer.data() + readOffset;
    const std::size_t length = std::size_t{head[0]} << 24 | std::size_t{head[1]} << 16 |
                               std::size_t{head[2]} << 8 | std::size_t{head[3]};
    // Checked before the payload arrives, so an oversized announcement is refused at once.
    if (length > Limits::MaxFramePayload)
    {
        throw FrameTooLarge("frame payload above 64 KiB");
    }
    if (length == 0)
    {
        throw ProtocolError("empty frame");
    }
    if (available - 4 < length)
    {
        return false;
    }
    _payload = {head + 4, length};
    readOffset += 4 + length;
    return true;
}

void FrameDecoder::Reset()
{
    buffer.clear();
    readOffset = 0;
}

} // namespace Tessik::Rooms
