#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Stats/IStat.h"
#include "core/Engine/Stats/IStatsManager.h"
#include "core/Engine/Stats/StatsChangedEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <optional>
#include <string>
#include <typeinfo>

namespace Quorvel::Core::Engine
{

// A named statistic reporting to the stats manager on statsManagerGameObject, of which it is a
// behaviour. Every change is announced at the manager with the statistic's own argument object, made
// at creation: a deferred reader keeps a pointer to it until its next frame, so it must outlive the
// raise.
template <class T> class StatBase : public BehaviourBase, public IStat<T>
{
public:
    // Set in the scene.
    Runtime::Ref<Runtime::GameObject> statsManagerGameObject;

    bool IsReady() const override { return isReady; }

    void UpdateStat(T _value) override
    {
        value = _value;
        if (StatsManager)
        {
            StatsManager->UpdateStat(this, *statsChangedEventArgs);
        }
    }

    T Value() const override { return value; }
    // Goes through UpdateStat, so a kind's announcement runs too.
    void Value(T _value) override { UpdateStat(_value); }

    const std::string& Name() const override { return statName; }
    virtual void Name(std::string _name) { statName = std::move(_name); }
    const std::string& DisplayName() const override { return statDisplayName; }
    virtual void DisplayName(std::string _displayName) { statDisplayName = std::move(_displayName); }

    void Init() override {}

protected:
    // The stats manager must be a controller; any other IStatsManager is a set-up error.
    void Awake() override
    {
        statsChangedEventArgs.emplace(this, this);
        StatsManager =
            statsManagerGameObject ? statsManagerGameObject->template GetComponent<IStatsManager>() : nullptr;
        if (StatsManager == nullptr)
        {
            return;
        }
        auto* controller = dynamic_cast<ControllerBase*>(StatsManager);
        if (controller == nullptr)
        {
            throw std::bad_cast();
        }
        AttachToController(controller);
    }

    void IsReady(bool _isReady) { isReady = _isReady; }

    IStatsManager* StatsManager = nullptr;

private:
    // Made at creation, so a clone's names the clone.
    std::optional<StatsChangedEventArgs> statsChangedEventArgs;
    std::string statName;
    std::string statDisplayName;
    T value{};
    bool isReady = true;
};

} // namespace Quorvel::Core::Engine
