#pragma once

#include "services/backend/core/BackendError.h"

namespace Quorvel::Core::Online
{

// The service's error: its generated report, message and per-field details.
using PlayFabError = Tessik::Backend::BackendError;

} // namespace Quorvel::Core::Online
