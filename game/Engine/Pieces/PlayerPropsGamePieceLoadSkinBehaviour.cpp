/*
 * Swaps a piece's skin for a copy of the one chosen for its player. Awake finds the player's entry
 * by manager ID, looks up the named asset in the bundle, moves the current tints over and replaces
 * the old skin under the same parent. The early returns all come before the first change, so each
 * of them leaves the piece's skin as it was.
 */
#include "game/Engine/Pieces/PlayerPropsGamePieceLoadSkinBehaviour.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::Engine
{
namespace
{

// Looks at direct children only and returns the first whose name is exactly equal, or null.
const Runtime::GameObject* FindAsset(const Runtime::GameObject& _bundle, const std::string& _name)
{
    for (std::size_t i = 0; i < _bundle.ChildCount(); ++i)
    {
        if (_bundle.Child(i).Name() == _name)
        {
            return &_bundle.Child(i);
        }
    }
    return nullptr;
}

} // namespace

void PlayerPropsGamePieceLoadSkinBehaviour::Awake()
{
    AttachToController(gamePieceController.Get());
    PlayerPropsGamePieceSkinManager* skinManager = PlayerPropsGamePieceSkinManager::Instance();
    PlayerPropsGamePieceMetaData& metaData = *gamePieceController->MetaData();
    if (skinManager == nullptr || !metaData.parentPlayer || metaData.parentPlayer->PlayerManager() == nullptr)
    {
        return;
    }
    const auto entry = skinManager->ActiveSkinAssetBundles.find(metaData.parentPlayer->PlayerManager()->ID());
    if (entry == skinManager->ActiveSkinAssetBundles.end() || !entry->second.SkinBundle)
    {
        return;
    }
    PlayerPropsGamePieceSkinMetaData& currentSkin = *metaData.Skin;
    // Read now, because the old skin's object is gone by the time the copy needs its parent.
    Runtime::GameObject* skinParent = currentSkin.Owner().Parent();
    const Runtime::GameObject* asset = FindAsset(*entry->second.SkinBundle, entry->second.SkinAssetName);
    PlayerPropsGamePieceSkinMetaData* templateSkin =
        asset != nullptr ? asset->GetComponentInChildren<PlayerPropsGamePieceSkinMetaData>(true) : nullptr;
    if (templateSkin == nullptr)
    {
        return;
    }
    // The tints must be copied before the old skin is destroyed, and onto the template before it
    // is instantiated, so that the copy starts with them.
    templateSkin->unSelectedColor = currentSkin.unSelectedColor;
    templateSkin->selectedColor = currentSkin.selectedColor;
    World().DestroyImmediate(currentSkin.Owner());
    metaData.Skin = &World().Instantiate(*templateSkin, skinParent);
}

} // namespace Quorvel::Game::Tessik::Engine
