#pragma once

#include "game/UI/Session/UIComponentSessionRoundStatsEntryBehaviour.h"
#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::UI
{

// Lists the decided rounds of the finished session, one copy of the row template each.
class UIComponentSessionRoundStatsScrollViewBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::GameObject> viewportContent;
    Runtime::Ref<UIComponentSessionRoundStatsEntryBehaviour> entryRef;

protected:
    void Start() override;
};

} // namespace Quorvel::Game::Tessik::UI
