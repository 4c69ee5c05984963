#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Online/Common/UtcTime.h"
#include "core/Online/Leaderboards/LeaderboardEventArgs.h"
#include "core/UI-Online/UIOnlineController.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <string>

namespace Quorvel::Core::UIOnline
{

// How long until the shown leaderboard's statistic is reset ("Resets in 3d 4h 5m"); empty for a
// statistic that never resets.
class UIOnlineLeaderboardResetTimeBehaviour : public Engine::BehaviourBase
{
public:
    Runtime::Ref<UIOnlineController> uiOnlineController;
    Runtime::Ref<Runtime::TextLabel> resetText;

    void Init() override {}

    static std::string TimeLeft(Online::UtcTime _now, Online::UtcTime _nextReset);

protected:
    void Awake() override;

private:
    void HandleLeaderboardRetrieved(Runtime::EventSender _sender,
                                    Online::LeaderboardRetrievedEventArgs& _args);

    Runtime::EventHandler<Online::LeaderboardRetrievedEventArgs>* leaderboardRetrievedEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::UIOnline
