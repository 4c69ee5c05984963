/*
 * Checks codes that carry an account name and its HMAC under a shared secret, and makes such codes
 * with the same formula.
 */
#include "services/backend/core/SharedSecretIdentityVerifier.h"

#include "services/backend/core/BackendError.h"
#include "services/backend/core/Crypto.h"

namespace Tessik::Backend
{

SharedSecretIdentityVerifier::SharedSecretIdentityVerifier(std::string _secret) : secret(std::move(_secret))
{
}

std::string SharedSecretIdentityVerifier::Verify(const std::string& _serverAuthCode)
{
    // Splits at the last dot because the hex signature holds none while an account may: "a.b.SIG"
    // gives the account "a.b". A code whose only dot comes first is refused.
    const auto dot = _serverAuthCode.rfind('.');
    if (dot != std::string::npos && dot > 0)
    {
        const std::string account = _serverAuthCode.substr(0, dot);
        if (Crypto::EqualInConstantTime(_serverAuthCode.substr(dot + 1),
                                        Crypto::HmacSha256Hex(secret, account)))
            return account;
    }
    throw BackendError(ErrorCode::InvalidServerAuthCode, "The server auth code was refused");
}

std::string SharedSecretIdentityVerifier::Issue(const std::string& _secret, const std::string& _account)
{
    return _account + "." + Crypto::HmacSha256Hex(_secret, _account);
}

} // namespace Tessik::Backend
