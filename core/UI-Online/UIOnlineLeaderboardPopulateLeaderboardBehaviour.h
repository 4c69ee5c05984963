#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Online/Leaderboards/LeaderboardEventArgs.h"
#include "core/UI-Online/UIOnlineController.h"
#include "core/UI-Online/UIOnlineLeaderboardEntryBehaviour.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Color.h"
#include "runtime/space/Vector2.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Scrollbar.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Core::UIOnline
{

// The rows of the last leaderboard received, one copy of the row template per entry; the player's row
// coloured, optionally pinned as a further copy at the template's place, and scrolled to.
class UIOnlineLeaderboardPopulateLeaderboardBehaviour : public Engine::BehaviourBase
{
public:
    Runtime::Ref<UIOnlineController> uiOnlineController;
    Runtime::Ref<UIOnlineLeaderboardEntryBehaviour> leaderboardEntryRef;
    Runtime::Ref<Runtime::GameObject> viewPortContent;
    std::int32_t rankOffset = 1;
    Runtime::Ref<Runtime::Scrollbar> verticalScrollbar;
    Runtime::Vector2 scrollPadding{0, 0};
    float scrollScaleFactor = 1;
    Runtime::Color playerColorOverlay{1, 1, 1, 1};
    bool focusOnPlayer = true;
    Runtime::Ref<Runtime::ScrollRect> scrollRect;
    bool showPlayerEntry = false;
    std::vector<Runtime::Ref<UIOnlineLeaderboardEntryBehaviour>> leaderboardEntries;
    float lastScrollValue = 1;

    void Init() override {}

    // The pinned copy of the player's row, when one is shown.
    UIOnlineLeaderboardEntryBehaviour* PinnedPlayerEntry() const { return pinnedPlayerEntry.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleLeaderboardRetrieved(Runtime::EventSender _sender,
                                    Online::LeaderboardRetrievedEventArgs& _args);
    void HandleScrollbarValueChanged(float _value);
    void ClearRows();
    UIOnlineLeaderboardEntryBehaviour& AddRow(const UIOnlineLeaderboardEntryBehaviour& _template,
                                              Runtime::GameObject& _parent,
                                              const Online::LeaderboardEntry& _entry);

    Runtime::Ref<UIOnlineLeaderboardEntryBehaviour> pinnedPlayerEntry;
    Runtime::EventHandler<Online::LeaderboardRetrievedEventArgs>* leaderboardRetrievedEventHandlerToken =
        nullptr;
    std::uint32_t scrollbarListener = 0;
};

} // namespace Quorvel::Core::UIOnline
