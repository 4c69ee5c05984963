#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "game/Engine/Input/TileSelectedEventArgs.h"
#include "game/Engine/Input/TileUnSelectedEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileMetaData;

// The board's hub: announces which point was selected as a move target and which lost its highlight,
// and holds the board's recorded history in its metadata.
class LevelPropsTileController : public Core::Engine::ControllerBaseSingleton<LevelPropsTileController>
{
public:
    LevelPropsTileMetaData* MetaData() const { return metaData.Get(); }

    Runtime::Event<TileSelectedEventArgs> TileSelectedEvent;
    Runtime::Event<TileUnSelectedEventArgs> TileUnSelectedEvent;

    void TileSelected(Runtime::EventSender _sender, TileSelectedEventArgs& _args)
    {
        TileSelectedEvent.Raise(_sender, _args);
    }
    void TileUnSelected(Runtime::EventSender _sender, TileUnSelectedEventArgs& _args)
    {
        TileUnSelectedEvent.Raise(_sender, _args);
    }

    virtual Runtime::GameObject* GetGameObject() const { return &Owner(); }

protected:
    void OnSingletonAwake() override;

private:
    Runtime::Ref<LevelPropsTileMetaData> metaData;
};

} // namespace Quorvel::Game::Tessik::Engine
