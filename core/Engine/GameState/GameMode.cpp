/*
 * Keeps the stored text id and the parsed GUID in step around saving and loading.
 */
#include "core/Engine/GameState/GameMode.h"

namespace Quorvel::Core::Engine
{

GameMode::GameMode() : _id(CoreSystem::Guid::NewGuid()) {}

void GameMode::OnBeforeSerialize()
{
    if (id.empty())
        _id = CoreSystem::Guid::NewGuid();
    // Runs after the refill, so a fresh GUID reaches the text too.
    if (!_id.IsEmpty())
        id = _id.ToString();
}

void GameMode::OnAfterDeserialize()
{
    if (auto parsed = CoreSystem::Guid::Parse(id))
        _id = *parsed;
}

} // namespace Quorvel::Core::Engine
