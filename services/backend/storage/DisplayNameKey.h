#pragma once

#include <string>
#include <string_view>

namespace Tessik::Backend
{

// The form of a display name that the per-title uniqueness index compares: Unicode case folding
// and NFKC, default-ignorable characters dropped, surrounding spaces trimmed. Names that look the
// same get the same key. It lives with the schema because a migration re-keys stored names with it.
std::string DisplayNameKey(std::string_view _name);

} // namespace Tessik::Backend
