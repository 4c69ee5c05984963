#pragma once

#include "core/Engine/Common/MVCBase/UpdateCallback.h"

#include <vector>

namespace Quorvel::Core::Engine
{

// The dispatch list that an UpdateManager and a ControllerBase share: callbacks in registration
// order, called each pass from a snapshot. A change during a pass only flags the list; the
// snapshot is rebuilt at the start of the next pass, so a callback added mid-pass is first
// called next pass and one removed mid-pass is still called this pass if it comes later.
class UpdateList
{
public:
    // Appends; duplicates are kept and called once per entry.
    void AddUpdate(const UpdateCallback& _updateMethod);
    // Removes the first equal entry, if any.
    void RemoveUpdate(const UpdateCallback& _updateMethod);
    bool Contains(const UpdateCallback& _updateMethod) const;

    // Drops every entry of an object that is being destroyed, from the snapshot of a running
    // pass too: a destroyed object is never called.
    void RemoveTarget(const Runtime::Component* _target);
    // Drops every entry, from a running pass too: the list's owner is being destroyed.
    void Clear();

    // One pass. With _callEntries false the pass runs (and honours pending changes) but calls
    // nothing. A callback that throws ends the pass and leaves isInUpdate set; the next pass
    // clears it.
    void Run(bool _callEntries = true);

    bool IsInUpdate() const { return isInUpdate; }
    bool HasUpdateListChange() const { return hasUpdateListChange; }
    std::size_t Count() const { return updateQueue.size(); }

private:
    void ListChanged();
    void GenerateUpdateArray();

    std::vector<UpdateCallback> updates;
    std::vector<UpdateCallback> updateQueue;
    bool isInUpdate = false;
    bool hasUpdateListChange = false;
};

} // namespace Quorvel::Core::Engine
