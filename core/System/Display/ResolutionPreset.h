#pragma once

#include "core/System/Display/IRes.h"
#include "core/System/Platform/GraphicsSpecs.h"

#include <memory>

namespace Quorvel::Core::CoreSystem
{

// The preset of a graphics class: Low -> LowRes, Medium -> MediumRes, ... one to one.
std::unique_ptr<IRes> MakeResolutionPreset(GraphicsSpecs _specs, IScreen& _screen);

} // namespace Quorvel::Core::CoreSystem
