/*
 * Loads the registered scenes one after another and checks how their parts are wired for updates.
 * The wiring has two levels: the update manager's list holds the callbacks of controllers and
 * managers, and the controllers' lists hold those of the behaviours. At either level the expected
 * callbacks are first looked up one by one, and then the number found is compared with the total
 * number of entries. The lookup finds missing parts, and the total finds duplicates and entries
 * that belong to no known part.
 */
#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"
#include "game/Engine/Pieces/PlayerPropsGamePiecesManager.h"
#include "game/Online/Multiplayer/MultiplayerPlayerManager.h"
#include "runtime/scene/SceneRegistry.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <algorithm>
#include <set>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Engine::BehaviourBase;
using Core::Engine::ControllerBase;
using Core::Engine::ManagerBase;
using Core::Engine::UpdateCallback;
using Core::Engine::UpdateManager;
using Core::Online::Multiplayer::PhotonBehaviourBase;

// The runtime's own showcase scenes, built without the maker's update lists.
const std::set<std::string> ScenesWithoutUpdateLists{"Smoke", "Gallery"};

class SceneCompositionTest : public OfflineGameFixture
{
protected:
    // Expects _callback in exactly one of the lists (at most one for a component on an inactive object,
    // which may not have been created yet) and adds the count to _held.
    template <class TList>
    void ExpectHeldOnce(const std::string& _scene, const std::vector<TList*>& _lists,
                        Runtime::Component& _target, const UpdateCallback& _callback, std::size_t& _held)
    {
        // Contains answers yes or no for a list, so this counts lists and not entries. A callback
        // entered twice in one list gives 1 here but 2 in Entries, and the comparison of totals
        // catches it.
        int lists = 0;
        for (const TList* list : _lists)
            lists += list->Updates().Contains(_callback) ? 1 : 0;
        const bool active = _target.Owner().ActiveInHierarchy();
        EXPECT_TRUE(lists == 1 || (!active && lists == 0))
            << _scene << ": " << _target.ClassName() << " on [" << _target.Owner().Name() << "] is in "
            << lists << " update lists";
        // Adds what was found rather than a fixed 1, so an inactive part that has not registered
        // does not upset the total.
        _held += static_cast<std::size_t>(lists);
    }

    // Works for the update manager and for controllers alike, since both offer Updates().
    template <class TList> static std::size_t Entries(const std::vector<TList*>& _lists)
    {
        std::size_t entries = 0;
        for (const TList* list : _lists)
            entries += list->Updates().Count();
        return entries;
    }
};

TEST_F(SceneCompositionTest, EveryGameSceneHasOneUpdateManagerAndEachPartRegistersOnce)
{
    const auto names = Runtime::SceneRegistry::Global().Names();
    // With an empty registry the loop below would check nothing and still pass.
    ASSERT_GE(names.size(), 12u);
    for (const std::string& name : names)
    {
        Load(name.c_str());
        // The lists are read after a few frames, when active components must have registered.
        Frames(3);
        const auto updateManagers = world.FindObjectsOfType<UpdateManager>(true);
        const auto controllers = world.FindObjectsOfType<ControllerBase>(true);
        const auto managers = world.FindObjectsOfType<ManagerBase>(true);
        const auto behaviours = world.FindObjectsOfType<BehaviourBase>(true);
        if (ScenesWithoutUpdateLists.contains(name))
        {
            // The online root of an earlier scene sleeps (inactive) in these.
            const auto active = [](const auto& _components)
            {
                // Sleeping controllers, managers and behaviours are allowed here, but an update
                // manager is not, even an inactive one.
                return std::ranges::any_of(_components, [](const Runtime::Component* _component)
                                           { return _component->Owner().ActiveInHierarchy(); });
            };
            EXPECT_TRUE(updateManagers.empty() && !active(controllers) && !active(managers) &&
                        !active(behaviours))
                << name;
            continue;
        }
        // The assertion ends the whole test, so scenes later in the list go unchecked until this
        // one is right.
        ASSERT_EQ(updateManagers.size(), 1u) << name;

        // Controllers and managers share one count because both are entered in the update
        // manager's list.
        std::size_t managerEntries = 0;
        // The callback is bound anew for the lookup, so it has to compare equal to the one
        // registered earlier for the same object and method.
        for (ControllerBase* controller : controllers)
            ExpectHeldOnce(name, updateManagers, *controller,
                           UpdateCallback::Bind(controller, &ControllerBase::ControllerUpdate, ""),
                           managerEntries);
        for (ManagerBase* manager : managers)
        {
            // It only makes the pieces and is never called.
            if (dynamic_cast<Engine::PlayerPropsGamePiecesManager*>(manager) != nullptr)
                continue;
            // A manager skipped above adds nothing to the count, so if it did register, the
            // comparison of totals would fail.
            ExpectHeldOnce(name, updateManagers, *manager,
                           UpdateCallback::Bind(manager, &ManagerBase::ManagerUpdate, ""), managerEntries);
        }
        // With 5 parts found once and 6 entries in the list, one entry is a repeat or belongs to
        // something not looked up.
        EXPECT_EQ(Entries(updateManagers), managerEntries) << name << ": an entry twice, or a stranger's";

        std::size_t controllerEntries = 0;
        // The lists of all the scene's controllers are searched together, so a behaviour attached
        // to two controllers fails as well.
        for (BehaviourBase* behaviour : behaviours)
            ExpectHeldOnce(name, controllers, *behaviour,
                           UpdateCallback::Bind(behaviour, &BehaviourBase::BehaviourUpdate, ""),
                           controllerEntries);
        // The multiplayer behaviours attach to their controller the same way.
        for (PhotonBehaviourBase* behaviour : world.FindObjectsOfType<PhotonBehaviourBase>(true))
            ExpectHeldOnce(name, controllers, *behaviour,
                           UpdateCallback::Bind(behaviour, &PhotonBehaviourBase::BehaviourUpdate, ""),
                           controllerEntries);
        // Compared after both loops, because ordinary and multiplayer behaviours sit in the same
        // controllers' lists.
        EXPECT_EQ(Entries(controllers), controllerEntries) << name << ": an entry twice, or a stranger's";
    }
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
