/*
 * Checks the scene name against the registry, then either loads that scene at once or reports the
 * failure along with the known names.
 */
#include "apps/tessik/StartScene.h"

#include "runtime/object/World.h"

#include <cstdio>
#include <string>

namespace Tessik
{

bool StartScene(Runtime::World& world, std::string_view name)
{
    const Runtime::SceneRegistry& registry = world.Scenes().Registry();
    if (!registry.Contains(name))
    {
        std::string known;
        for (const std::string& scene : registry.Names())
            known += (known.empty() ? "" : ", ") + scene;
        // The precision bounds the print, since a string_view need not end in a null character.
        std::fprintf(stderr, "tessik: no scene named '%.*s'; known scenes: %s\n",
                     static_cast<int>(name.size()), name.data(), known.empty() ? "none" : known.c_str());
        return false;
    }
    world.Scenes().LoadScene(name);
    world.Scenes().ApplyPendingLoad();
    return true;
}

} // namespace Tessik
