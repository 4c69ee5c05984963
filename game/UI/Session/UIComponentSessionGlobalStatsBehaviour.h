#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// The finished session's totals: wins, losses, average round time and the most frequent row kind.
class UIComponentSessionGlobalStatsBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::TextLabel> winsTextValue;
    Runtime::Ref<Runtime::TextLabel> lossesTextValue;
    Runtime::Ref<Runtime::TextLabel> averageGameTimeValue;
    Runtime::Ref<Runtime::TextLabel> mostWinTypeTextValue;

protected:
    void Start() override;
};

} // namespace Quorvel::Game::Tessik::UI
