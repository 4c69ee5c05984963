/*
 * Keeps one shared map from name to sprite, filled with the built-in shapes and icons on first
 * use. Register changes the map and raises the generation, which tells holders of found sprites to
 * look them up again.
 */
#include "runtime/render/SpriteLibrary.h"

#include "runtime/render/SpriteShapes.h"

namespace Runtime
{

std::map<std::string, SpritePtr, std::less<>>& SpriteLibrary::Sprites()
{
    static std::map<std::string, SpritePtr, std::less<>> sprites = []
    {
        std::map<std::string, SpritePtr, std::less<>> made;
        for (const SpritePtr& sprite : {SpriteShapes::Square(), SpriteShapes::Disc(128),
                                        SpriteShapes::Ring(128, 14), SpriteShapes::RoundedRect(64, 64, 16)})
            made.emplace(sprite->Name(), sprite);
        for (IconKind kind : AllIconKinds)
        {
            SpritePtr icon = SpriteShapes::Icon(kind);
            made.emplace(icon->Name(), std::move(icon));
        }
        return made;
    }();
    return sprites;
}

void SpriteLibrary::Register(const std::string& _name, SpritePtr _sprite)
{
    // Replaces an existing entry, built-in ones included; whoever holds the old sprite keeps it
    // alive through the shared pointer.
    Sprites()[_name] = std::move(_sprite);
    ++generation;
}

SpritePtr SpriteLibrary::Find(std::string_view _name)
{
    const auto found = Sprites().find(_name);
    return found == Sprites().end() ? nullptr : found->second;
}

} // namespace Runtime
