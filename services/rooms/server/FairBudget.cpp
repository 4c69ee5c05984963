/*
 * Keeps three running sums of what is charged: one for the whole budget, one per address and one
 * per connection. Take raises all three together and hands out a Charge, whose Release or
 * destructor lowers them again through Give. A Charge holds a plain pointer to its budget, so the
 * budget must outlive it.
 */
#include "services/rooms/server/FairBudget.h"

#include <utility>

namespace Tessik::Rooms
{

namespace
{

std::size_t Held(const auto& _map, const auto& _key)
{
    const auto it = _map.find(_key);
    return it == _map.end() ? 0 : it->second;
}

// Needs an existing entry, which holds because Give returns just what Take added.
void Reduce(auto& _map, const auto& _key, std::size_t _amount)
{
    const auto it = _map.find(_key);
    it->second -= _amount;
    if (it->second == 0)
    {
        _map.erase(it);
    }
}

} // namespace

FairBudget::Charge::Charge(FairBudget& _budget, Holder _holder, std::size_t _amount)
    : budget(&_budget), holder(std::move(_holder)), amount(_amount)
{
}

FairBudget::Charge::Charge(Charge&& _other) noexcept
    : budget(std::exchange(_other.budget, nullptr)), holder(std::move(_other.holder)), amount(_other.amount)
{
}

FairBudget::Charge& FairBudget::Charge::operator=(Charge&& _other) noexcept
{
    if (this != &_other)
    {
        Release();
        budget = std::exchange(_other.budget, nullptr);
        holder = std::move(_other.holder);
        amount = _other.amount;
    }
    return *this;
}

void FairBudget::Charge::Release()
{
    if (budget != nullptr)
    {
        // The pointer is cleared first, so a second Release, or the destructor after it, gives
        // nothing back twice.
        std::exchange(budget, nullptr)->Give(holder, amount);
    }
}

FairBudget::Charge FairBudget::Take(const Holder& _holder, std::size_t _amount)
{
    if (_amount == 0)
    {
        return Charge(*this, _holder, 0);
    }
    // Reaching a share exactly is allowed: with perConnection 3 and 2 held, taking 1 passes and
    // taking 2 is refused.
    if (used + _amount > shares.total || Held(byAddress, _holder.address) + _amount > shares.perAddress ||
        Held(byConnection, _holder.connection) + _amount > shares.perConnection)
    {
        return {};
    }
    used += _amount;
    byAddress[_holder.address] += _amount;
    byConnection[_holder.connection] += _amount;
    return Charge(*this, _holder, _amount);
}

void FairBudget::Give(const Holder& _holder, std::size_t _amount)
{
    if (_amount == 0)
    {
        return; // a nothing charge took no entry
    }
    used -= _amount;
    Reduce(byAddress, _holder.address, _amount);
    Reduce(byConnection, _holder.connection, _amount);
}

} // namespace Tessik::Rooms
