/*
 * Carries the player, world point and button of one press. The values come from the constructor or
 * later from setters, which pass their caller to CheckOwner before writing, so an owner can keep
 * one object and refill it for each press. Code that holds on to the reference therefore sees the
 * values of the latest press.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector3.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// A press of a player on the board, already converted to a world point.
class PlayerInputMouseDownEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    // Only the owner is required. The other values have defaults, so the object can be built
    // before any press exists and have its point and button filled in later.
    explicit PlayerInputMouseDownEventArgs(Core::CoreSystem::ObjectReference _owner,
                                           Runtime::Ref<PlayerController> _player = nullptr,
                                           Runtime::Vector3 _mousePosition = {},
                                           std::int32_t _mouseButton = 0)
        : MutableEventArgs(_owner), player(_player), mousePosition(_mousePosition), mouseButton(_mouseButton)
    {
    }

    PlayerController* Player() const { return player.Get(); }
    Runtime::Vector3 MousePosition() const { return mousePosition; }
    // Always 0: every press is a primary press.
    std::int32_t MouseButton() const { return mouseButton; }

    void SetPlayer(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<PlayerController> _player)
    {
        CheckOwner(_caller);
        player = _player;
    }
    void SetMousePosition(Core::CoreSystem::ObjectReference _caller, Runtime::Vector3 _mousePosition)
    {
        CheckOwner(_caller);
        mousePosition = _mousePosition;
    }
    void SetMouseButton(Core::CoreSystem::ObjectReference _caller, std::int32_t _mouseButton)
    {
        CheckOwner(_caller);
        mouseButton = _mouseButton;
    }

private:
    Runtime::Ref<PlayerController> player;
    Runtime::Vector3 mousePosition;
    std::int32_t mouseButton;
};

} // namespace Quorvel::Game::Tessik::Engine
