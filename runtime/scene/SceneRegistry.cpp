/*
 * Keeps scene builders in a map keyed by name. Register rejects unusable entries by throwing, so a
 * builder got from Find can be called.
 */
#include "runtime/scene/SceneRegistry.h"

#include <stdexcept>

namespace Runtime
{

SceneRegistry& SceneRegistry::Global()
{
    // Constructed on first use, so registrations in other source files work before main in
    // whatever order globals are initialised.
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::Register(std::string name, SceneBuilder builder)
{
    if (name.empty())
        throw std::invalid_argument("A scene needs a name");
    if (!builder)
        throw std::invalid_argument("Scene '" + name + "' needs a builder");
    if (builders.contains(name))
        throw std::invalid_argument("Scene '" + name + "' is registered twice");
    builders.emplace(std::move(name), std::move(builder));
}

bool SceneRegistry::Contains(std::string_view name) const
{
    return builders.find(name) != builders.end();
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) const
{
    auto found = builders.find(name);
    // Points into the map's node, which stays put when other scenes are registered.
    return found == builders.end() ? nullptr : &found->second;
}

std::vector<std::string> SceneRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders)
        names.push_back(name);
    return names;
}

} // namespace Runtime
