#pragma once

#include "services/backend/core/IdentityVerifier.h"

namespace Tessik::Backend
{

// Accepts codes of the form "ACCOUNT.SIGNATURE" where SIGNATURE is HMAC-SHA-256(secret, ACCOUNT) in
// hex: a stand-in identity service for tests and local setups that share the secret.
class SharedSecretIdentityVerifier final : public IdentityVerifier
{
public:
    explicit SharedSecretIdentityVerifier(std::string _secret);

    std::string Verify(const std::string& _serverAuthCode) override;
    static std::string Issue(const std::string& _secret, const std::string& _account);

private:
    std::string secret;
};

} // namespace Tessik::Backend
