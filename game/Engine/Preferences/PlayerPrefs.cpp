/*
 * Keeps one process-wide preference store in a function-local static, created lazily by the first
 * access or replaced on request. A reference handed out earlier dangles once the folder is
 * changed.
 */
#include "game/Engine/Preferences/PlayerPrefs.h"

#include <memory>

namespace Quorvel::Game::Tessik::Engine
{
namespace
{

std::unique_ptr<Runtime::PreferenceStore>& Current()
{
    static std::unique_ptr<Runtime::PreferenceStore> store;
    return store;
}

} // namespace

Runtime::PreferenceStore& PlayerPrefs::Store()
{
    auto& store = Current();
    if (!store)
    {
        store = std::make_unique<Runtime::PreferenceStore>(Runtime::PreferenceStore::DefaultFolder());
    }
    return *store;
}

void PlayerPrefs::UseFolder(const std::filesystem::path& _folder)
{
    auto& store = Current();
    // The old store must be gone before the new one opens; plain assignment would construct the
    // new one first.
    store.reset();
    store = std::make_unique<Runtime::PreferenceStore>(_folder);
}

} // namespace Quorvel::Game::Tessik::Engine
