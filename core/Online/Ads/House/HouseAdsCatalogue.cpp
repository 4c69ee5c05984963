/*
 * Turns the house ads JSON into a lookup from placement to creative. Load reads the file and hands
 * its text to Parse, which builds the creatives first and then resolves each placement to an index
 * into them. The first problem ends the parse and comes back as text, to which Load adds the path,
 * so a caller gets a whole catalogue or a reason.
 */
#include "core/Online/Ads/House/HouseAdsCatalogue.h"

#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Quorvel::Core::Online
{
namespace
{

Runtime::Color ParseColour(const std::string& _id, const char* _field, const std::string& _text)
{
    // For "#ff8000" the value is 0xff8000: red is 255 / 255 = 1, green 128 / 255 or about 0.5,
    // blue 0. The digit check stands beside sscanf because sscanf alone would also accept a 0x
    // prefix, as in "#0x12ab".
    unsigned value = 0;
    if (_text.size() != 7 || _text[0] != '#' || std::sscanf(_text.c_str() + 1, "%6x", &value) != 1 ||
        _text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    {
        throw std::invalid_argument(fmt::format(
            "creative '{0}' cannot be drawn: {1} '{2}' is not a #rrggbb colour", _id, _field, _text));
    }
    return {static_cast<float>((value >> 16) & 0xff) / 255.0f,
            static_cast<float>((value >> 8) & 0xff) / 255.0f, static_cast<float>(value & 0xff) / 255.0f,
            1.0f};
}

} // namespace

std::variant<HouseAdsCatalogue, std::string> HouseAdsCatalogue::Load(const std::filesystem::path& _path)
{
    std::ifstream file(_path, std::ios::binary);
    if (!file)
        return fmt::format("house ads catalogue '{0}' cannot be read", _path.string());
    std::ostringstream text;
    text << file.rdbuf();
    auto loaded = Parse(text.str());
    if (auto* error = std::get_if<std::string>(&loaded))
        *error = fmt::format("house ads catalogue '{0}': {1}", _path.string(), *error);
    return loaded;
}

std::variant<HouseAdsCatalogue, std::string> HouseAdsCatalogue::Parse(const std::string& _text)
{
    try
    {
        const auto json = nlohmann::json::parse(_text);
        HouseAdsCatalogue catalogue;
        for (const auto& entry : json.at("creatives"))
        {
            // A missing key or a value of the wrong type throws here and ends as the "malformed"
            // text below.
            HouseAdCreative creative;
            creative.id = entry.at("id").get<std::string>();
            creative.title = entry.at("title").get<std::string>();
            creative.line = entry.at("line").get<std::string>();
            if (creative.title.empty())
                return fmt::format("creative '{0}' cannot be drawn: it has no title", creative.id);
            creative.background =
                ParseColour(creative.id, "background", entry.at("background").get<std::string>());
            creative.foreground =
                ParseColour(creative.id, "foreground", entry.at("foreground").get<std::string>());
            creative.accent = ParseColour(creative.id, "accent", entry.at("accent").get<std::string>());
            creative.scene = entry.at("scene").get<std::string>();
            catalogue.creatives.push_back(std::move(creative));
        }
        for (const auto& [placement, creativeId] : json.at("placements").items())
        {
            const auto id = creativeId.get<std::string>();
            // An index, unlike a pointer, stays valid when the catalogue is copied or moved. If
            // two creatives share an id, the first one is taken.
            std::size_t index = 0;
            while (index < catalogue.creatives.size() && catalogue.creatives[index].id != id)
                ++index;
            if (index == catalogue.creatives.size())
                return fmt::format("placement '{0}' names the unknown creative '{1}'", placement, id);
            catalogue.placements.emplace(placement, index);
        }
        return catalogue;
    }
    catch (const nlohmann::json::exception& error)
    {
        return fmt::format("malformed: {0}", error.what());
    }
    catch (const std::invalid_argument& error)
    {
        return std::string(error.what());
    }
}

const HouseAdCreative* HouseAdsCatalogue::ForPlacement(const std::string& _placement) const
{
    // The result points into this catalogue's own vector, so it must not be used after the
    // catalogue is gone.
    const auto found = placements.find(_placement);
    return found == placements.end() ? nullptr : &creatives[found->second];
}

} // namespace Quorvel::Core::Online
