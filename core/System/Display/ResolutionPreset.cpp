/*
 * Turns a graphics class into a new preset owned by the caller. Nothing reaches the screen until
 * the caller runs the preset's two setters, and the preset keeps a reference, so the screen must
 * outlive it.
 */
#include "core/System/Display/ResolutionPreset.h"

#include "core/System/Display/CustomRes.h"
#include "core/System/Display/HighRes.h"
#include "core/System/Display/LowRes.h"
#include "core/System/Display/MediumFastRes.h"
#include "core/System/Display/MediumHighRes.h"
#include "core/System/Display/UltraHighRes.h"

namespace Quorvel::Core::CoreSystem
{

std::unique_ptr<IRes> MakeResolutionPreset(GraphicsSpecs _specs, IScreen& _screen)
{
    switch (_specs)
    {
    // Creating this preset succeeds; its error is thrown when a setter is called.
    case GraphicsSpecs::Custom:
        return std::make_unique<CustomRes>(_screen);
    case GraphicsSpecs::Low:
        return std::make_unique<LowRes>(_screen);
    case GraphicsSpecs::Medium:
        return std::make_unique<MediumRes>(_screen);
    case GraphicsSpecs::MediumFast:
        return std::make_unique<MediumFastRes>(_screen);
    case GraphicsSpecs::MediumHigh:
        return std::make_unique<MediumHighRes>(_screen);
    case GraphicsSpecs::High:
        return std::make_unique<HighRes>(_screen);
    case GraphicsSpecs::UltraHigh:
        return std::make_unique<UltraHighRes>(_screen);
    }
    // Reached by a value that matches no case above, such as an integer cast to the enum.
    return std::make_unique<MediumRes>(_screen);
}

} // namespace Quorvel::Core::CoreSystem
