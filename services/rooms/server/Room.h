#pragma once

#include "services/rooms/server/FairBudget.h"
#include "services/rooms/server/PeerLink.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

// One room's state: its places (active and inactive), flags, scene and the cached events a late
// joiner receives. It knows nothing of messages; RoomService decides what to tell whom.
class Room
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Actor
    {
        std::int32_t number = 0;
        std::string nickname;
        PeerId peer = 0; // 0 while the place is inactive
        TimePoint inactiveSince{};
        std::uint64_t rejoinToken = 0;
        std::uint16_t nextViewNumber = 1;
        FairBudget::Charge inactivePlace; // held while the place waits for its player
    };

    // A frame kept for late joiners exactly as it was sent, with what decides when it is dropped.
    struct CachedFrame
    {
        std::int32_t actor = 0; // owner of an instantiation, sender of a call
        std::int32_t viewId = 0;
        std::vector<std::uint8_t> frame;
        FairBudget::Charge charge; // to the connection that sent it
    };

    std::string name;
    std::string lobby;
    std::uint64_t sequence = 0; // creation order, oldest first for random joins
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    std::chrono::milliseconds playerTtl{0};
    std::chrono::milliseconds emptyRoomTtl{0};
    std::int32_t masterActor = 0;
    std::string scene;
    std::optional<TimePoint> emptySince;
    FairBudget::Charge creation; // the room counts against its creator's share while it lives
    // Orders the relays of this room that run at once under the shared service lock.
    std::mutex relayMutex;

    std::vector<Actor> actors; // in actor order

    Actor& AddActor(std::string_view _nickname, PeerId _peer, std::uint64_t _rejoinToken);
    Actor* FindActor(std::int32_t _number);
    Actor* FindByToken(std::uint64_t _rejoinToken);
    void RemoveActor(std::int32_t _number);

    std::size_t ActiveCount() const;
    // Inactive places count: a player who may come back keeps a seat.
    bool IsFull() const { return actors.size() >= maxPlayers; }
    bool IsJoinableAtRandom() const { return isOpen && isVisible && !IsFull(); }
    // Nobody left, active or inactive, and nothing keeps it: it goes now.
    bool IsAbandoned() const { return actors.empty() && emptyRoomTtl.count() == 0; }

    // The lowest active actor takes over; 0 when nobody is active. True when the master changed.
    bool ElectMaster();
    // Scene views (1 .. ViewsPerActor-1) exist in every room; others once instantiated here.
    bool HasView(std::int32_t _viewId) const;
    // Forgets what a player who left for good instantiated and sent; true if it owned any object.
    bool ForgetActor(std::int32_t _number);

    const std::vector<CachedFrame>& Instantiations() const { return instantiations; }
    const std::vector<CachedFrame>& BufferedCalls() const { return bufferedCalls; }
    // Each frame keeps its charge to the cached-bytes budget until it is dropped.
    void AddInstantiation(std::int32_t _owner, std::int32_t _viewId, std::span<const std::uint8_t> _frame,
                          FairBudget::Charge _charge);
    void AddBufferedCall(std::int32_t _sender, std::int32_t _viewId, std::span<const std::uint8_t> _frame,
                         FairBudget::Charge _charge);
    // Every object and every buffered call, as when the master destroys all.
    void ClearObjects();
    std::size_t BufferedBytes() const { return bufferedBytes; }

private:
    std::vector<CachedFrame> instantiations;
    std::vector<CachedFrame> bufferedCalls;
    std::size_t bufferedBytes = 0;
    std::int32_t nextActor = 1;
};

} // namespace Tessik::Rooms
