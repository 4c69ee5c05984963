/*
 * Keeps a component in RenderSystem's list while it is enabled, and caches its layer's index for
 * sorting.
 */
#include "runtime/render/Renderer.h"

#include "runtime/render/RenderSystem.h"
#include "runtime/render/SortingLayers.h"

namespace Runtime
{

void Renderer::SortingLayerName(std::string _name)
{
    // Looked up before the name is moved away.
    sortingLayerIndex = SortingLayers::Index(_name);
    sortingLayerName = std::move(_name);
}

void Renderer::OnEnable()
{
    RenderSystem::Register(*this);
}

void Renderer::OnDisable()
{
    RenderSystem::Unregister(*this);
}

} // namespace Runtime
