/*
 * Keeps the folder in one function static, set to the preference store's default at first use and
 * replaced by Use from then on.
 */
#include "core/Online/Common/OnlineDataFolder.h"

#include "runtime/prefs/PreferenceStore.h"

namespace Quorvel::Core::Online
{
namespace
{

std::filesystem::path& Folder()
{
    static std::filesystem::path folder = Runtime::PreferenceStore::DefaultFolder();
    return folder;
}

} // namespace

const std::filesystem::path& OnlineDataFolder::Path()
{
    return Folder();
}

void OnlineDataFolder::Use(std::filesystem::path _folder)
{
    Folder() = std::move(_folder);
}

} // namespace Quorvel::Core::Online
