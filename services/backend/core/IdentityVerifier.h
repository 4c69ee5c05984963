#pragma once

#include <string>

namespace Tessik::Backend
{

// Turns an external account's server auth code into that account's stable id, or throws a
// BackendError (ExternalSignInUnavailable, InvalidServerAuthCode).
class IdentityVerifier
{
public:
    virtual ~IdentityVerifier() = default;
    virtual std::string Verify(const std::string& _serverAuthCode) = 0;
};

} // namespace Tessik::Backend
