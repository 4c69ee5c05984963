/*
 * Links a player's scene subtree to the interface through which core code sees a player. Each
 * concrete player passes its own type as T, which gives it a singleton of its own, and a fixed
 * starting ID. When the singleton wakes, the controller is looked up and the piece list rebuilt
 * from the hierarchy; until then GetController yields whatever the reference already held.
 */
#pragma once

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/Common/Hierarchy.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// The top of one player's subtree. At creation it finds the player's controller and hands the player
// every piece beneath it; the pieces managers below must therefore be created first.
template <class T>
class PlayerManagerBase : public Core::Engine::ManagerBaseSingleton<T>, public Core::Engine::IPlayerManager
{
public:
    Runtime::Ref<PlayerController> playerController;

    // Compares identity with the top object alone, so a piece or other child of the player does
    // not count.
    bool IsPlayerObject(const Runtime::GameObject* _gameObject) const override
    {
        return _gameObject == &this->Owner();
    }
    Runtime::GameObject* GetGameObject() const override { return &this->Owner(); }
    Core::Engine::ControllerBase* GetController() const override { return playerController.Get(); }
    std::int32_t ID() const override { return id; }
    virtual void ID(std::int32_t _id) { id = _id; }
    Core::Engine::IPlayerProfileManager* PlayerProfileManager() const override
    {
        return playerProfileManager;
    }
    virtual void PlayerProfileManager(Core::Engine::IPlayerProfileManager* _playerProfileManager)
    {
        playerProfileManager = _playerProfileManager;
    }

protected:
    explicit PlayerManagerBase(std::int32_t _id) : id(_id) {}

    void OnSingletonAwake() override
    {
        // Owner comes from a base class that depends on T, so it is found only through this->, and
        // the template keyword makes the following angle bracket parse as a template argument
        // list.
        playerController = this->Owner().template GetComponentInChildren<PlayerController>();
        PlayerMetaData& metaData = *this->Owner().template GetComponentInChildren<PlayerMetaData>();
        // Emptied first, so entries already in the list are not kept beside the pieces found now.
        metaData.GamePieces.clear();
        for (PlayerPropsGamePieceController* piece :
             ComponentsInSubtree<PlayerPropsGamePieceController>(this->Owner()))
        {
            metaData.GamePieces.emplace_back(piece);
        }
    }

private:
    std::int32_t id;
    Core::Engine::IPlayerProfileManager* playerProfileManager = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
