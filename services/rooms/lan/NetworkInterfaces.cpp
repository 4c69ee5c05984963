/*
 * Walks the system's interface list and keeps the IPv4 entries that are up, one per address, so an
 * interface with two addresses appears twice. A failed query gives an empty list.
 */
#include "services/rooms/lan/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace Tessik::Rooms
{

namespace
{

// The caller must have checked for AF_INET before this cast. ntohl is needed because address_v4
// takes the number in host byte order.
asio::ip::address_v4 AddressOf(const sockaddr* _address)
{
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(_address);
    return asio::ip::address_v4(ntohl(ipv4->sin_addr.s_addr));
}

} // namespace

std::vector<Ipv4Interface> Ipv4Interfaces()
{
    std::vector<Ipv4Interface> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
    {
        return found;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            (entry->ifa_flags & IFF_UP) == 0)
        {
            continue;
        }
        Ipv4Interface item{AddressOf(entry->ifa_addr), std::nullopt, (entry->ifa_flags & IFF_LOOPBACK) != 0};
        // The flag is tested first because on a point-to-point link the same field holds the
        // peer's address.
        if ((entry->ifa_flags & IFF_BROADCAST) != 0 && entry->ifa_broadaddr != nullptr &&
            entry->ifa_broadaddr->sa_family == AF_INET)
        {
            item.broadcast = AddressOf(entry->ifa_broadaddr);
        }
        found.push_back(item);
    }
    freeifaddrs(list);
    return found;
}

} // namespace Tessik::Rooms
