/*
 * Divides the current mode's width by its height; a zero height gives 0, the presets' 4:3 case.
 */
#include "core/System/Display/IRes.h"

namespace Quorvel::Core::CoreSystem
{

float IRes::AspectRatio() const
{
    const auto display = screen.CurrentResolution();
    return display.height == 0 ? 0.0f
                               : static_cast<float>(display.width) / static_cast<float>(display.height);
}

} // namespace Quorvel::Core::CoreSystem
