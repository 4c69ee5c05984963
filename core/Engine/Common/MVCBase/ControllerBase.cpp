/*
 * Links one controller to the frame loop: Awake registers ControllerUpdate with an update manager,
 * whose passes then run the controller's own updateList. Registration needs a manager, so Awake
 * stops with an error when neither the preset reference nor the search gives one. OnDestroy undoes
 * both sides, leaving the manager's list and emptying its own.
 */
#include "core/Engine/Common/MVCBase/ControllerBase.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "core/System/EngineManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"

namespace Quorvel::Core::Engine
{

using CoreSystem::Logging;

// The copied updateManager spares the copy's Awake the search; updateList is left out because its
// entries point at behaviours attached to the original.
ControllerBase::ControllerBase(const ControllerBase& _other)
    : Runtime::Component(_other), updateManager(_other.updateManager), alwaysUpdate(_other.alwaysUpdate)
{
}

void ControllerBase::AddUpdate(const UpdateCallback& _updateMethod)
{
    // UpdateList itself keeps duplicates, so without this check a behaviour attached twice would
    // run twice per pass. Equality ignores the name and compares target and operation.
    if (updateList.Contains(_updateMethod))
    {
        if (auto* log = Logging::Instance())
            log->LogWarning("{0}.AddUpdate - Update already exist. Will not add it again! Action name: {1}",
                            ClassName(), _updateMethod.Name());
        return;
    }
    updateList.AddUpdate(_updateMethod);
}

void ControllerBase::Init(Runtime::EventSender _sender)
{
    if (InitEvent.HasSubscribers())
        InitEvent.Raise(_sender, CoreSystem::EventArgs::Empty);
}

void ControllerBase::ControllerUpdate()
{
    const GameStateManager* gameStateManager = GameStateManager::Instance();
    const bool started = gameStateManager != nullptr && gameStateManager->State() == GameState::Started;
    // Run is called even when the gate is closed, so list changes still pending reach the snapshot
    // while the game is paused. A missing GameStateManager counts as not started, which leaves
    // alwaysUpdate to decide.
    updateList.Run(started || alwaysUpdate);
}

void ControllerBase::Awake()
{
    if (!updateManager)
        updateManager = FindUpdateManager();
    if (!updateManager)
    {
        Logging::Live()->LogError(
            "{0}.Awake - GameObject [{1}] found no Update Manager on itself, its parents or "
            "the EngineManager; its behaviours will never be called.",
            ClassName(), Owner().Name());
        return;
    }
    if (auto* log = Logging::Instance())
        log->Log(Logging::LogType::Info,
                 fmt::format("GameObject [{0}] added itself to Update Manager [{1}].", Owner().Name(),
                             updateManager->Owner().Name()),
                 "Awake");
    updateManager->AddUpdate(ControllerUpdateCallback());
}

void ControllerBase::OnDestroy()
{
    if (updateManager)
        updateManager->RemoveUpdatesOf(this);
    // Its behaviours may go in the same destruction, after it, and would find it already gone.
    updateList.Clear();
}

void ControllerBase::RemapReferences(const Runtime::ReferenceRemap& _remap)
{
    _remap(updateManager);
}

UpdateManager* ControllerBase::FindUpdateManager() const
{
    if (auto* own = Owner().GetComponentInParent<UpdateManager>())
        return own;
    if (auto* engineManager = CoreSystem::EngineManager::Instance())
        return engineManager->Owner().GetComponentInChildren<UpdateManager>();
    return nullptr;
}

} // namespace Quorvel::Core::Engine
