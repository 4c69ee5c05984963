#pragma once

#include "runtime/space/Color.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Quorvel::Core::Online
{

// One house advertisement: it promotes one of the game's own modes and opens its scene when pressed.
struct HouseAdCreative
{
    std::string id;
    std::string title;
    std::string line;
    Runtime::Color background;
    Runtime::Color foreground;
    Runtime::Color accent;
    // The scene the advertisement opens.
    std::string scene;
};

// The house advertisements from the game's data: the creatives, and which creative each placement
// (a mobile placement id or a Windows ad unit id) shows. File format, JSON:
//   {"creatives": [{"id", "title", "line", "background", "foreground", "accent" ("#rrggbb"), "scene"}],
//    "placements": {"<placement or ad unit id>": "<creative id>"}}
class HouseAdsCatalogue
{
public:
    // The catalogue, or the reason it cannot be used (missing, unreadable, malformed).
    static std::variant<HouseAdsCatalogue, std::string> Load(const std::filesystem::path& _path);
    // The same for the text of a catalogue file.
    static std::variant<HouseAdsCatalogue, std::string> Parse(const std::string& _text);

    // The creative the placement shows; null for a placement the catalogue does not list.
    const HouseAdCreative* ForPlacement(const std::string& _placement) const;
    // What a test ad shows, whatever its placement: the first creative.
    const HouseAdCreative* TestCreative() const { return creatives.empty() ? nullptr : &creatives.front(); }

private:
    std::vector<HouseAdCreative> creatives;
    std::map<std::string, std::size_t, std::less<>> placements;
};

} // namespace Quorvel::Core::Online
