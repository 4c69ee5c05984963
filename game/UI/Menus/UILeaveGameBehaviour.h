#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// The button that leaves a game: once the round is over it loads sceneName at once; while a round is
// in progress it asks first, showing confirmPanel, whose leave button loads the scene and whose stay
// button hides the question again. Hiding the button (closing the pause menu) hides the question too.
class UILeaveGameBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::GameObject> confirmPanel;
    Runtime::Ref<Runtime::Button> leaveButton;
    Runtime::Ref<Runtime::Button> stayButton;
    std::string sceneName;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Ask();
    void Leave();
    void ShowQuestion(bool _shown);
};

} // namespace Quorvel::Game::Tessik::UI
