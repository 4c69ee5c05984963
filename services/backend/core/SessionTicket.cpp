#include "services/backend/core/SessionTicket.h"

#include "services/backend/core/Crypto.h"

namespace Tessik::Backend
{
namespace
{

constexpr std::size_t randomBytes = 32;
// Milliseconds in 12 hex digits last until the year 10889.
constexpr std::size_t timeDigits = 12;

} // namespace

std::string SessionTicket::New(TimeMs _now)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string ticket(timeDigits, '0');
    auto time = static_cast<std::uint64_t>(_now);
    for (std::size_t digit = timeDigits; digit-- > 0; time >>= 4)
        ticket[digit] = digits[time & 0xf];
    return ticket + Crypto::RandomHex(randomBytes);
}

std::string SessionTicket::StorageKey(const std::string& _ticket)
{
    // Tickets given before they carried their time are keyed by their hash alone.
    if (_ticket.size() == 2 * randomBytes)
        return Crypto::Sha256Hex(_ticket);
    return _ticket.substr(0, timeDigits) + Crypto::Sha256Hex(_ticket);
}

} // namespace Tessik::Backend
