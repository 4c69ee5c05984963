#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime
{

class World;

// Builds a scene's objects into the world's active scene. Components are awoken once the builder
// returns, in the order it created them, so a builder may set fields right after AddComponent.
using SceneBuilder = std::function<void(World&)>;

// Every scene the program knows, by name. Global, filled before main by SceneRegistration objects (or
// by explicit Register calls); read-only once the game runs.
class SceneRegistry
{
public:
    static SceneRegistry& Global();

    // Throws std::invalid_argument for an empty name or a name already registered.
    void Register(std::string name, SceneBuilder builder);
    bool Contains(std::string_view name) const;
    // nullptr when there is no such scene.
    const SceneBuilder* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SceneBuilder, std::less<>> builders;
};

// Registers a scene with the global registry when constructed; meant for a namespace-scope object in
// the scene's source file.
struct SceneRegistration
{
    SceneRegistration(std::string name, SceneBuilder builder)
    {
        SceneRegistry::Global().Register(std::move(name), std::move(builder));
    }
};

} // namespace Runtime
