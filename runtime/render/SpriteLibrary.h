#pragma once

#include "runtime/render/Sprite.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Runtime
{

// Sprites by name, for data that names its image (a tile map cell's sprite). The shapes and icons
// made in code are there from the start under their own names ("Square", "Disc", "Ring",
// "RoundedRect" and each icon's name); scenes may add their own.
class SpriteLibrary
{
public:
    static void Register(const std::string& _name, SpritePtr _sprite);
    // Null for an unknown name.
    static SpritePtr Find(std::string_view _name);
    // Changes with every Register, so what was found by name can be kept until then.
    static std::uint64_t Generation() { return generation; }

private:
    static std::map<std::string, SpritePtr, std::less<>>& Sprites();

    inline static std::uint64_t generation = 0;
};

} // namespace Runtime
