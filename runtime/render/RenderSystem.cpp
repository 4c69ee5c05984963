/*
 * Holds one list of enabled renderers for all worlds and draws those of one world, back to front,
 * on the attached screen. Renderer adds and removes itself as it is enabled and disabled.
 * DrawFrame clears the screen and draws, but leaves presenting the result to its caller.
 */
#include "runtime/render/RenderSystem.h"

#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "runtime/render/WorldView.h"

#include <algorithm>
#include <optional>

namespace Runtime
{
namespace
{

// Painting keeps its vertex buffer between frames; one painter per renderer handle.
Painter& PainterFor(SDL_Renderer* _renderer)
{
    static std::optional<Painter> painter;
    // The handle changes when an off-screen Screen is resized, because that rebuilds its renderer;
    // the painter must then follow.
    if (!painter || painter->Renderer() != _renderer)
        painter.emplace(_renderer);
    return *painter;
}

} // namespace

void RenderSystem::Register(Renderer& _renderer)
{
    // Numbers are not reused, so a renderer that is disabled and enabled again moves behind its
    // equals in the sequence and is drawn after them.
    renderers.push_back({&_renderer, nextSequence++});
}

void RenderSystem::Unregister(Renderer& _renderer)
{
    std::erase_if(renderers, [&](const Entry& _entry) { return _entry.renderer == &_renderer; });
}

void RenderSystem::Attach(Screen* _screen)
{
    screen = _screen;
}

void RenderSystem::DrawFrame(const World& _world, const WorldView& _view, const Color& _background)
{
    if (screen == nullptr)
        return;
    screen->Clear(_background);
    // A separate copy is filtered and sorted, so the registered list keeps its order and a Draw
    // that registers a renderer does not disturb the loop below.
    drawOrder.clear();
    for (const Entry& entry : renderers)
        if (&entry.renderer->World() == &_world)
            drawOrder.push_back(entry);
    // The layer outranks the order: layer 0 with order 5 is drawn before layer 1 with order -3.
    // std::sort does not preserve the order of equals, so the sequence settles ties and stops them
    // flickering between frames.
    std::sort(drawOrder.begin(), drawOrder.end(),
              [](const Entry& _a, const Entry& _b)
              {
                  const Renderer& a = *_a.renderer;
                  const Renderer& b = *_b.renderer;
                  if (a.SortingLayerIndex() != b.SortingLayerIndex())
                      return a.SortingLayerIndex() < b.SortingLayerIndex();
                  if (a.SortingOrder() != b.SortingOrder())
                      return a.SortingOrder() < b.SortingOrder();
                  return _a.sequence < _b.sequence;
              });
    Painter& painter = PainterFor(screen->Renderer());
    for (const Entry& entry : drawOrder)
        entry.renderer->Draw(painter, _view);
}

} // namespace Runtime
