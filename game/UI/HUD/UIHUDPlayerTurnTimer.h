#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// The time left of the turn, "mm:ss"; hidden when the scene has no turn time and once the round is
// decided.
class UIHUDPlayerTurnTimer : public Runtime::Component
{
public:
    UIHUDPlayerTurnTimer() { ReceiveUpdates(true); }

    Runtime::Ref<Runtime::TextLabel> timerText;

protected:
    void Awake() override;
    void Update() override;

private:
    // The last whole second shown, so the label is rewritten (and re-rasterised) once a second only.
    long long shownSeconds = -1;
};

} // namespace Quorvel::Game::Tessik::UI
