#pragma once

#include "runtime/render/ColorOps.h"
#include "runtime/render/Painter.h"

#include <cstdint>
#include <vector>

namespace Runtime
{

class Renderer;
class Screen;
class World;
struct WorldView;

// Draws the enabled renderers of a world on the screen, sorted. Main thread only.
// The list of renderers and its sort buffer keep their capacity, so a steady frame allocates nothing.
class RenderSystem
{
public:
    static void Register(Renderer& _renderer);
    static void Unregister(Renderer& _renderer);

    // The screen that frames are drawn on; may be null (headless: nothing is drawn).
    static void Attach(Screen* _screen);
    static Screen* AttachedScreen() { return screen; }

    // Clears the screen and draws every renderer of _world through _view. Does nothing without a screen.
    static void DrawFrame(const World& _world, const WorldView& _view, const Color& _background);

private:
    struct Entry
    {
        Renderer* renderer;
        std::uint64_t sequence;
    };

    inline static std::vector<Entry> renderers;
    inline static std::vector<Entry> drawOrder;
    inline static std::uint64_t nextSequence = 0;
    inline static Screen* screen = nullptr;
};

} // namespace Runtime
