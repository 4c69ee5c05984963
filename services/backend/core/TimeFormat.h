#pragma once

#include "services/backend/storage/StorageRecords.h"

#include <string>

namespace Tessik::Backend
{

// "2026-12-22T23:20:47.123Z": the form every time in an answer takes.
std::string FormatUtc(TimeMs _time);
TimeMs SystemNowMs();

} // namespace Tessik::Backend
