/*
 * Refuses each server auth code without looking at it, by throwing ExternalSignInUnavailable, so
 * Verify never returns an id.
 */
#include "services/backend/core/RefusingIdentityVerifier.h"

#include "services/backend/core/BackendError.h"

namespace Tessik::Backend
{

std::string RefusingIdentityVerifier::Verify(const std::string& /*_serverAuthCode*/)
{
    throw BackendError(
        ErrorCode::ExternalSignInUnavailable,
        "Google sign-in cannot be verified by this server; sign in with the device id instead");
}

} // namespace Tessik::Backend
