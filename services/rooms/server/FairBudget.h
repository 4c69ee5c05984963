#pragma once

#include "services/rooms/server/PeerLink.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace Tessik::Rooms
{

// How much of one server-wide budget the whole server, one address and one connection may hold.
struct FairShares
{
    std::size_t total = 0;
    std::size_t perAddress = 0;
    std::size_t perConnection = 0;
};

// One server-wide budget (rooms, inactive places, cached bytes) shared out fairly: a holder past
// its connection's or its address's share is refused while everyone else still has theirs. What
// is taken comes back when its Charge goes, so whatever keeps the resource keeps the Charge.
class FairBudget
{
public:
    // Who a charge is made for: the connection and the address it came from.
    struct Holder
    {
        PeerId connection = 0;
        std::string address;
    };

    class Charge
    {
    public:
        Charge() = default;
        Charge(Charge&& _other) noexcept;
        Charge& operator=(Charge&& _other) noexcept;
        ~Charge() { Release(); }

        explicit operator bool() const { return budget != nullptr; }
        void Release();

    private:
        friend class FairBudget;
        Charge(FairBudget& _budget, Holder _holder, std::size_t _amount);

        FairBudget* budget = nullptr;
        Holder holder;
        std::size_t amount = 0;
    };

    explicit FairBudget(FairShares _shares) : shares(_shares) {}
    FairBudget(const FairBudget&) = delete;
    FairBudget& operator=(const FairBudget&) = delete;

    // The amount charged to the holder, or an empty charge when it would pass the server's, the
    // address's or the connection's share.
    Charge Take(const Holder& _holder, std::size_t _amount);
    std::size_t Used() const { return used; }

private:
    void Give(const Holder& _holder, std::size_t _amount);

    FairShares shares;
    std::size_t used = 0;
    // Only holders that hold something have an entry.
    std::unordered_map<PeerId, std::size_t> byConnection;
    std::unordered_map<std::string, std::size_t> byAddress;
};

} // namespace Tessik::Rooms
