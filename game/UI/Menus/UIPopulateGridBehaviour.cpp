/*
 * Makes numberToCreate copies of the entry template under its own object when it awakes, and puts
 * each copy's toggle into the ToggleGroup found on that same object.
 */
#include "game/UI/Menus/UIPopulateGridBehaviour.h"

#include "runtime/object/World.h"
#include "runtime/ui/Toggle.h"

namespace Quorvel::Game::Tessik::UI
{

void UIPopulateGridBehaviour::Awake()
{
    entryToggleGroup = GetComponent<Runtime::ToggleGroup>();
    auto* prefab = gridEntryPrefab.Get();
    if (prefab == nullptr)
    {
        return;
    }
    for (int i = 0; i < numberToCreate; ++i)
    {
        auto& entry = World().Instantiate(*prefab, &Owner());
        auto* toggle = entry.GetComponentInChildren<Runtime::Toggle>(true);
        // Without a group on this object the copies are still made, only ungrouped.
        if (toggle && entryToggleGroup)
        {
            toggle->Group(entryToggleGroup.Get());
        }
    }
}

} // namespace Quorvel::Game::Tessik::UI
