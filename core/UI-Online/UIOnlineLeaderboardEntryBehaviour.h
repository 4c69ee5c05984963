/*
 * Holds the widgets of one leaderboard row and hands them out as plain pointers for the code that
 * fills the row, which must check each for null.
 */
#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Core::UIOnline
{

// One row of a leaderboard list; the template and its copies.
class UIOnlineLeaderboardEntryBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::Image> avatar;
    Runtime::Ref<Runtime::TextLabel> rank;
    Runtime::Ref<Runtime::TextLabel> displayName;
    Runtime::Ref<Runtime::TextLabel> statValue;
    Runtime::Ref<Runtime::Image> background;

    Runtime::Image* Avatar() const { return avatar.Get(); }
    Runtime::TextLabel* Rank() const { return rank.Get(); }
    Runtime::TextLabel* DisplayName() const { return displayName.Get(); }
    Runtime::TextLabel* StatValue() const { return statValue.Get(); }
    Runtime::Image* Background() const { return background.Get(); }

protected:
    // Lets a copied row point at its own widgets instead of the template's. A new Ref field to a
    // part of the row must be added here too, or filling a copy would write to the template's
    // part.
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override
    {
        _remap(avatar);
        _remap(rank);
        _remap(displayName);
        _remap(statValue);
        _remap(background);
    }
};

} // namespace Quorvel::Core::UIOnline
