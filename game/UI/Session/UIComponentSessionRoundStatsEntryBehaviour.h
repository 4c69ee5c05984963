/*
 * Holds the label references of one list row and hands them out as plain pointers. The scroll view
 * copies a template carrying this component and writes each round's values through the getters of
 * the copy.
 */
#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// One row of the session's round list.
class UIComponentSessionRoundStatsEntryBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::TextLabel> entryIndexText;
    Runtime::Ref<Runtime::TextLabel> roundTimeTextValue;
    Runtime::Ref<Runtime::TextLabel> winnerTextValue;
    Runtime::Ref<Runtime::TextLabel> winTypeTextValue;
    Runtime::Ref<Runtime::TextLabel> totalPlayerMovesTextValue;

    // The scroll view uses the five getters without a null check, so a row template needs all of
    // its labels set.
    Runtime::TextLabel* EntryIndexText() const { return entryIndexText.Get(); }
    Runtime::TextLabel* RoundTimeTextValue() const { return roundTimeTextValue.Get(); }
    Runtime::TextLabel* WinnerTextValue() const { return winnerTextValue.Get(); }
    Runtime::TextLabel* WinTypeTextValue() const { return winTypeTextValue.Get(); }
    Runtime::TextLabel* TotalPlayerMovesTextValue() const { return totalPlayerMovesTextValue.Get(); }

protected:
    // Each reference is passed on by hand, so a new label field needs its own call here or the
    // remap never sees it.
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override
    {
        _remap(entryIndexText);
        _remap(roundTimeTextValue);
        _remap(winnerTextValue);
        _remap(winTypeTextValue);
        _remap(totalPlayerMovesTextValue);
    }
};

} // namespace Quorvel::Game::Tessik::UI
