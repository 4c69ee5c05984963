#pragma once

#include <string_view>

namespace Tessik::Backend
{

// The game's own cloud script (titles/tessik.lua), built into the binary so the backend needs no
// files beside it.
class TitleScript
{
public:
    static std::string_view Source();
};

} // namespace Tessik::Backend
