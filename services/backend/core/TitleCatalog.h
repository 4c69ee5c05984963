#pragma once

#include "services/backend/core/TitleSettings.h"

#include <filesystem>
#include <optional>

namespace Tessik::Backend
{

// Titles by title id. The built-in catalog accepts every well-formed title id (the game's release
// and development ids are its own settings) with the game's statistics and script; a catalog file
// lists the titles a deployment serves and refuses all others.
class TitleCatalog
{
public:
    static TitleCatalog BuiltIn();
    // {"Titles": [{"TitleId": "...", "CloudScript": "file.lua",
    //              "Statistics": [{"StatisticName": "...", "ResetFrequency": "Week"}]}]}
    // Script paths are relative to the catalog file. Throws std::runtime_error with the reason.
    static TitleCatalog FromFile(const std::filesystem::path& _file);

    static bool IsWellFormed(const std::string& _titleId);
    // The title's settings, or nullptr for a title this catalog does not serve.
    const TitleSettings* Find(const std::string& _titleId) const;

private:
    std::optional<TitleSettings> anyTitle;
    std::map<std::string, TitleSettings> titles;
};

} // namespace Tessik::Backend
