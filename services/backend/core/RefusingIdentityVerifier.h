#pragma once

#include "services/backend/core/IdentityVerifier.h"

namespace Tessik::Backend
{

// The default: no outside identity service is reachable, so every code is refused and the game
// falls back to device sign-in.
class RefusingIdentityVerifier final : public IdentityVerifier
{
public:
    std::string Verify(const std::string& _serverAuthCode) override;
};

} // namespace Tessik::Backend
