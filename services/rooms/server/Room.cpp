/*
 * Holds one room's places and the frames cached for late joiners, and changes them without sending
 * anything. Actors are appended with rising numbers that are not reused, so the vector stays in
 * actor order, which ElectMaster relies on. Pointers and references to an Actor point into that
 * vector and last only until a place is added or removed.
 */
#include "services/rooms/server/Room.h"

#include "services/rooms/protocol/Limits.h"

#include <algorithm>

namespace Tessik::Rooms
{

Room::Actor& Room::AddActor(std::string_view _nickname, PeerId _peer, std::uint64_t _rejoinToken)
{
    Actor& actor = actors.emplace_back();
    actor.number = nextActor++;
    actor.nickname = _nickname;
    actor.peer = _peer;
    actor.rejoinToken = _rejoinToken;
    emptySince.reset();
    return actor;
}

Room::Actor* Room::FindActor(std::int32_t _number)
{
    const auto it =
        std::find_if(actors.begin(), actors.end(), [&](const Actor& a) { return a.number == _number; });
    return it == actors.end() ? nullptr : &*it;
}

Room::Actor* Room::FindByToken(std::uint64_t _rejoinToken)
{
    const auto it = std::find_if(actors.begin(), actors.end(),
                                 [&](const Actor& a) { return a.rejoinToken == _rejoinToken; });
    return it == actors.end() ? nullptr : &*it;
}

void Room::RemoveActor(std::int32_t _number)
{
    std::erase_if(actors, [&](const Actor& a) { return a.number == _number; });
}

std::size_t Room::ActiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(actors.begin(), actors.end(), [](const Actor& a) { return a.peer != 0; }));
}

// The first active place in actor order has the lowest number: with 1 inactive and 2 and 3 active,
// 2 is elected.
bool Room::ElectMaster()
{
    std::int32_t elected = 0;
    for (const Actor& actor : actors)
    {
        if (actor.peer != 0)
        {
            elected = actor.number;
            break;
        }
    }
    const bool changed = elected != masterActor;
    masterActor = elected;
    return changed;
}

bool Room::HasView(std::int32_t _viewId) const
{
    // View 0 is no scene view, and ids from ViewsPerActor up need a cached instantiation.
    if (_viewId > 0 && _viewId < Limits::ViewsPerActor)
    {
        return true;
    }
    return std::any_of(instantiations.begin(), instantiations.end(),
                       [&](const CachedFrame& f) { return f.viewId == _viewId; });
}

namespace
{

std::size_t SizeOf(const std::vector<Room::CachedFrame>& _frames)
{
    std::size_t bytes = 0;
    for (const Room::CachedFrame& cached : _frames)
    {
        bytes += cached.frame.size();
    }
    return bytes;
}

} // namespace

bool Room::ForgetActor(std::int32_t _number)
{
    const bool ownedObjects =
        std::erase_if(instantiations, [&](const CachedFrame& f) { return f.actor == _number; }) > 0;
    // An instantiated view id is the owner's number times ViewsPerActor plus a counter, so the
    // division gives the owner. Were ViewsPerActor 1000, view 3007 would belong to actor 3, and
    // calls others buffered on it go too.
    std::erase_if(bufferedCalls, [&](const CachedFrame& f)
                  { return f.actor == _number || f.viewId / Limits::ViewsPerActor == _number; });
    // Counted afresh, since erase_if does not tell how many bytes went.
    bufferedBytes = SizeOf(bufferedCalls);
    return ownedObjects;
}

void Room::AddInstantiation(std::int32_t _owner, std::int32_t _viewId, std::span<const std::uint8_t> _frame,
                            FairBudget::Charge _charge)
{
    instantiations.push_back({_owner, _viewId, {_frame.begin(), _frame.end()}, std::move(_charge)});
}

void Room::AddBufferedCall(std::int32_t _sender, std::int32_t _viewId, std::span<const std::uint8_t> _frame,
                           FairBudget::Charge _charge)
{
    bufferedCalls.push_back({_sender, _viewId, {_frame.begin(), _frame.end()}, std::move(_charge)});
    bufferedBytes += _frame.size();
}

void Room::ClearObjects()
{
    instantiations.clear();
    bufferedCalls.clear();
    bufferedBytes = 0;
}

} // namespace Tessik::Rooms
