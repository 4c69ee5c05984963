#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Toggle.h"

#include <vector>

namespace Quorvel::Game::Tessik::UI
{

// The options' turn-time choice: one toggle per choice of seconds (0 is off); shows the stored one when
// the panel opens and stores the one turned on.
class UITurnTimeOptionBehaviour : public Runtime::Component
{
public:
    struct Choice
    {
        Runtime::Ref<Runtime::Toggle> toggle;
        int seconds = 0;
    };
    std::vector<Choice> choices;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Quorvel::Game::Tessik::UI
