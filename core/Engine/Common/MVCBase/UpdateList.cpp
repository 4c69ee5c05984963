/*
 * Keeps two vectors: updateQueue takes every change at once, while updates is the snapshot that
 * Run walks. Outside a pass a change is copied over immediately; during one it waits behind
 * hasUpdateListChange until the next Run.
 */
#include "core/Engine/Common/MVCBase/UpdateList.h"

#include <algorithm>

namespace Quorvel::Core::Engine
{

void UpdateList::AddUpdate(const UpdateCallback& _updateMethod)
{
    updateQueue.push_back(_updateMethod);
    ListChanged();
}

void UpdateList::RemoveUpdate(const UpdateCallback& _updateMethod)
{
    auto found = std::find(updateQueue.begin(), updateQueue.end(), _updateMethod);
    if (found != updateQueue.end())
        updateQueue.erase(found);
    ListChanged();
}

bool UpdateList::Contains(const UpdateCallback& _updateMethod) const
{
    return std::find(updateQueue.begin(), updateQueue.end(), _updateMethod) != updateQueue.end();
}

void UpdateList::RemoveTarget(const Runtime::Component* _target)
{
    auto isTarget = [_target](const UpdateCallback& _callback) { return _callback.Target() == _target; };
    if (std::erase_if(updateQueue, isTarget) == 0)
        return;
    // The snapshot keeps its length, so a running pass's index stays valid.
    for (UpdateCallback& callback : updates)
        if (isTarget(callback))
            callback = callback.Silenced();
    // Example: with A, B and C listed, A's call drops B. The queue becomes A, C, but the snapshot
    // stays at three entries with a silent one at index 1, so C still runs once at index 2. The
    // next pass starts with two.
    ListChanged();
}

void UpdateList::Clear()
{
    updateQueue.clear();
    for (UpdateCallback& callback : updates)
        callback = callback.Silenced();
    ListChanged();
}

void UpdateList::Run(bool _callEntries)
{
    bool listChanged = hasUpdateListChange;
    isInUpdate = true;
    if (listChanged)
    {
        GenerateUpdateArray();
        hasUpdateListChange = false;
    }
    if (_callEntries)
        for (std::size_t i = 0; i < updates.size(); ++i)
            updates[i]();
    isInUpdate = false;
}

void UpdateList::ListChanged()
{
    // Rebuilding during a pass would overwrite the vector Run is indexing, and with it the
    // callback being executed.
    if (isInUpdate)
        hasUpdateListChange = true;
    else
        GenerateUpdateArray();
}

void UpdateList::GenerateUpdateArray()
{
    // Assignment reuses the snapshot's storage, so a rebuild allocates only when the list grew.
    updates = updateQueue;
}

} // namespace Quorvel::Core::Engine
