#pragma once

#include "services/backend/core/IdentityVerifier.h"
#include "services/backend/core/RefusingIdentityVerifier.h"
#include "services/backend/core/TimeFormat.h"
#include "services/backend/core/TitleCatalog.h"
#include "services/backend/script/CloudScriptRunner.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace Tessik::Backend
{

struct BackendSettings
{
    TitleCatalog titles = TitleCatalog::BuiltIn();
    std::shared_ptr<IdentityVerifier> verifier = std::make_shared<RefusingIdentityVerifier>();
    std::function<TimeMs()> clock = SystemNowMs;
    TimeMs ticketLifetimeMs = 24 * 3'600'000;
    CloudScriptLimits scriptLimits;
    // Where the service reports failures the caller only sees as ServiceUnavailable. Never given
    // tickets or auth codes.
    std::function<void(const std::string&)> log = [](const std::string& _line)
    { std::fprintf(stderr, "%s\n", _line.c_str()); };
};

} // namespace Tessik::Backend
