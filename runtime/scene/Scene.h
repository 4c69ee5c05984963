#pragma once

#include <string>

namespace Runtime
{

// One loaded scene: a handle unique per load (loading the same name twice gives two handles) and the
// name it was registered under. Handle 0 is no scene.
struct Scene
{
    static constexpr int persistentHandle = -1; // where objects kept across loads live

    int handle = 0;
    std::string name;

    bool operator==(const Scene&) const = default;
};

} // namespace Runtime
