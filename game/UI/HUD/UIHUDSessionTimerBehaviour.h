#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// The time left of the session, "mm:ss".
class UIHUDSessionTimerBehaviour : public Runtime::Component
{
public:
    UIHUDSessionTimerBehaviour() { ReceiveUpdates(true); }

    Runtime::Ref<Runtime::TextLabel> timerText;

protected:
    void Update() override;

private:
    long long shownSeconds = -1;
};

} // namespace Quorvel::Game::Tessik::UI
