#pragma once

#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputModule.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Toggle.h"

namespace Runtime
{

// A world with a canvas of scale 1 over the default 1280 x 720 screen, an event system with its
// input module, and helpers to place controls and press them through the input state.
class UiFixture
{
public:
    UiFixture()
    {
        GameObject& system = world.CreateGameObject("EventSystem");
        events = &system.AddComponent<EventSystem>();
        module = &system.AddComponent<InputModule>();
        canvas = &world.CreateGameObject("Canvas").AddComponent<Canvas>();
    }

    // A control of the given size whose lower left corner is at (x, y) in canvas units.
    template <class T> T& Add(const char* _name, float _x, float _y, float _width = 100, float _height = 40)
    {
        GameObject& object = canvas->Owner().CreateChild(_name);
        object.AddComponent<RectTransform>().Place({0, 0}, {_x, _y}, {_width, _height}, {0, 0});
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    void Frame() { loop.RunFrame(); }
    // Screen points are canvas points here (scale 1).
    void Click(float _x, float _y)
    {
        world.Input().MoveMouse({_x, _y});
        world.Input().PressMouseButton(0);
        Frame();
        world.Input().ReleaseMouseButton(0);
        Frame();
    }
    void Tap(KeyCode _key)
    {
        world.Input().PressKey(_key);
        Frame();
        world.Input().ReleaseKey(_key);
        Frame();
    }

    World world;
    SimulatedClock clock;
    FrameLoop loop{world, clock};
    EventSystem* events = nullptr;
    InputModule* module = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace Runtime
