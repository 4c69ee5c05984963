#pragma once

#include "game/UI/Text/UITextFormat.h"
#include "runtime/ui/TextLabel.h"

#include <cmath>

namespace Quorvel::Game::Tessik::UI
{

// The HUD timers' per-frame step: writes "mm:ss" only when the whole second changes, so a steady
// frame neither formats nor allocates.
class TimerLabel
{
public:
    static void Show(Runtime::TextLabel* _label, double _seconds, long long& _shownSeconds)
    {
        const auto whole = std::isfinite(_seconds) && _seconds > 0 ? static_cast<long long>(_seconds) : 0;
        if (_label == nullptr || whole == _shownSeconds)
        {
            return;
        }
        _shownSeconds = whole;
        _label->Text(UITextFormat::MinutesSeconds(_seconds));
    }
};

} // namespace Quorvel::Game::Tessik::UI
