/*
 * Builds the table of titles a backend serves and looks titles up in it. A catalog made from the
 * built-in settings answers for any well-formed id; one read from a file has only its listed ids.
 * A bad file is rejected as a whole by an exception, so a caller gets a complete catalog or none.
 */
#include "services/backend/core/TitleCatalog.h"

#include "services/backend/script/TitleScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Tessik::Backend
{
namespace
{

std::string ReadFile(const std::filesystem::path& _file)
{
    std::ifstream in(_file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + _file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ResetFrequency TitleSettings::ResetOf(const std::string& _statistic) const
{
    const auto found = statisticResets.find(_statistic);
    return found == statisticResets.end() ? ResetFrequency::Never : found->second;
}

TitleCatalog TitleCatalog::BuiltIn()
{
    TitleCatalog catalog;
    // The shipped script's weekly statistic; the others never reset.
    catalog.anyTitle =
        TitleSettings{{{"weeklyWins", ResetFrequency::Week}}, std::string(TitleScript::Source())};
    return catalog;
}

TitleCatalog TitleCatalog::FromFile(const std::filesystem::path& _file)
{
    const auto fail = [&](const std::string& _reason)
    { return std::runtime_error(_file.string() + ": " + _reason); };
    // Parsing without exceptions yields a discarded value for malformed JSON, which is not an
    // object and so meets the same message below.
    const auto document = nlohmann::json::parse(ReadFile(_file), nullptr, false);
    if (!document.is_object() || !document.contains("Titles") || !document["Titles"].is_array())
        throw fail("expected an object with a \"Titles\" list");
    TitleCatalog catalog;
    for (const auto& entry : document["Titles"])
    {
        const auto titleId = entry.value("TitleId", std::string());
        if (!IsWellFormed(titleId))
            throw fail("a title needs a \"TitleId\" of 1 to 32 letters and digits");
        TitleSettings settings;
        const auto script = entry.value("CloudScript", std::string());
        // A script path is joined to the catalog's directory; a title without one gets the
        // built-in script.
        settings.cloudScript =
            script.empty() ? std::string(TitleScript::Source()) : ReadFile(_file.parent_path() / script);
        for (const auto& statistic : entry.value("Statistics", nlohmann::json::array()))
        {
            // A missing frequency counts as Never, while an unknown or differently cased one such
            // as "week" gives no value and is refused.
            const auto reset = ResetFrequencyNamed(statistic.value("ResetFrequency", std::string("Never")));
            const auto name = statistic.value("StatisticName", std::string());
            if (!reset || name.empty())
                throw fail(
                    "each statistic needs a \"StatisticName\" and a \"ResetFrequency\" of Never, Hour, Day, "
                    "Week or Month");
            settings.statisticResets[name] = *reset;
        }
        // A title id listed twice keeps its last entry.
        catalog.titles[titleId] = std::move(settings);
    }
    return catalog;
}

bool TitleCatalog::IsWellFormed(const std::string& _titleId)
{
    if (_titleId.empty() || _titleId.size() > 32)
        return false;
    for (const char c : _titleId)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

const TitleSettings* TitleCatalog::Find(const std::string& _titleId) const
{
    if (!IsWellFormed(_titleId))
        return nullptr;
    if (const auto found = titles.find(_titleId); found != titles.end())
        return &found->second;
    // Only the built-in catalog sets this fallback. The pointer, here as above, lies inside the
    // catalog and must not outlive it.
    return anyTitle ? &*anyTitle : nullptr;
}

} // namespace Tessik::Backend
