#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Color.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Toggle.h"

#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::UI
{

// The main menu's choice of mode and board size, shown and remembered: the chosen mode's button
// stands out (its own colour and a marker beside it), a small-board-only mode turns the small board on
// and locks the others, and both choices are stored as preferences and restored when the menu opens.
// The mode buttons and size toggles still compose the scene name themselves; this component only
// restores, shows and stores the choice.
class UIMenuModeSelectionBehaviour : public Runtime::Component
{
public:
    struct Mode
    {
        Runtime::Ref<Runtime::Button> button;
        std::string prefix;
        bool smallBoardOnly = false;
        // Shown beside the chosen mode's button only.
        Runtime::Ref<Runtime::GameObject> marker;
    };
    struct Size
    {
        Runtime::Ref<Runtime::Toggle> toggle;
        std::string name;
    };

    static constexpr const char* ModeKey = "LastGameMode";
    static constexpr const char* BoardSizeKey = "LastBoardSize";

    // In menu order; the first mode and size are the defaults.
    std::vector<Mode> modes;
    std::vector<Size> sizes;
    Runtime::Color chosenColor{1, 1, 1, 1};
    Runtime::Color otherColor{1, 1, 1, 1};

    const std::string& ChosenMode() const { return chosenMode; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Choose(std::size_t _mode);
    void ChooseSize(const std::string& _size);

    std::string chosenMode;
};

} // namespace Quorvel::Game::Tessik::UI
