#pragma once

#include "core/Engine/GameState/IGameMode.h"

#include <string>

namespace Quorvel::Core::Engine
{

// A settings asset naming the kind of game a scene plays. `id` and `friendlyName` are what the
// asset stores; `_id` is the parsed GUID, kept in step by the two serialisation hooks.
class GameMode : public IGameMode
{
public:
    std::string id;
    std::string friendlyName;

    GameMode();

    CoreSystem::Guid Id() const override { return _id; }
    const std::string& Name() const override { return friendlyName; }

    // Before the asset is saved: an empty `id` gets a fresh GUID, and a non-zero GUID is written to `id`.
    void OnBeforeSerialize();
    // After the asset is loaded: a valid `id` becomes the GUID; anything else keeps the current one.
    void OnAfterDeserialize();

private:
    CoreSystem::Guid _id;
};

} // namespace Quorvel::Core::Engine
