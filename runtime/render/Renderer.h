#pragma once

#include "runtime/object/Component.h"

#include <string>

namespace Runtime
{

class Painter;
struct WorldView;

// A component that draws. Everything enabled is drawn once per frame, back to front by sorting
// layer, then by order in the layer, then by the order the renderers were enabled.
class Renderer : public Component
{
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SortingLayerName(std::string _name);
    // The layer's place from the back (SortingLayers::Index).
    int SortingLayerIndex() const { return sortingLayerIndex; }
    int SortingOrder() const { return sortingOrder; }
    void SortingOrder(int _order) { sortingOrder = _order; }

    virtual void Draw(Painter& _painter, const WorldView& _view) = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    // Derived classes that override these call them first.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName = "Default";
    int sortingLayerIndex = 0;
    int sortingOrder = 0;
};

} // namespace Runtime
