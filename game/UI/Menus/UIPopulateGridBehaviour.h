#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/ToggleGroup.h"

namespace Quorvel::Game::Tessik::UI
{

// Fills its scene object with numberToCreate copies of an entry template, their toggles in one
// group so that at most one of them is on.
class UIPopulateGridBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::GameObject> gridEntryPrefab;
    int numberToCreate = 0;

protected:
    void Awake() override;

private:
    Runtime::Ref<Runtime::ToggleGroup> entryToggleGroup;
};

} // namespace Quorvel::Game::Tessik::UI
