#include "core/System/App/AppInfoDisplayBehaviour.h"

#include "core/System/App/AppInfoManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/ui/Canvas.h"

#include <fmt/format.h>

namespace Quorvel::Core::Engine
{

void AppInfoDisplayBehaviour::Awake()
{
    // Our canvases draw in screen space, so there is no camera to hand them.
    auto* canvas = Owner().GetComponentInChildren<Runtime::Canvas>(true);
    if (!versionText && canvas)
    {
        versionText = canvas->Owner().GetComponentInChildren<Runtime::TextLabel>(true);
    }
}

void AppInfoDisplayBehaviour::Start()
{
    auto* text = versionText.Get();
    const auto* manager = AppInfoManager::Instance();
    if (text && manager)
    {
        text->Text(fmt::format("Verson: {0}", manager->AppInfo().Version()));
    }
}

} // namespace Quorvel::Core::Engine
