// libFuzzer target: arbitrary datagrams on the beacon port. Nothing may crash, a datagram that
// decodes must encode back to itself, and the list of hosted games stays within its bound.
#include "services/rooms/lan/Beacon.h"
#include "services/rooms/lan/HostedGames.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Rooms = Tessik::Rooms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static Rooms::HostedGames games;
    games.Match("tessik", "");
    const std::span<const std::uint8_t> datagram(_data, _size);
    if (const auto beacon = Rooms::BeaconMessage::Decode(datagram))
    {
        const std::vector<std::uint8_t> again = beacon->Encode();
        if (!std::equal(again.begin(), again.end(), datagram.begin(), datagram.end()))
            std::abort();
        // Each input from a source of its own, as a flood of made-up hosts would be.
        games.Heard(*beacon, std::to_string(_size), std::chrono::steady_clock::now());
    }
    if (games.Games().size() > Rooms::HostedGames::MaxGames)
        std::abort();
    return 0;
}
