#pragma once

#include "services/backend/storage/StorageRecords.h"

#include <string>

namespace Tessik::Backend
{

// A session ticket is its sign-in time in hex followed by 256 random bits; storage keeps only its
// key: the time again, then the ticket's SHA-256. Keys in the order sessions open put each new
// session on the last page of the session index, which one batch of sign-ins then shares, instead
// of on a random page of it per sign-in.
struct SessionTicket
{
    static std::string New(TimeMs _now);
    static std::string StorageKey(const std::string& _ticket);
};

} // namespace Tessik::Backend
