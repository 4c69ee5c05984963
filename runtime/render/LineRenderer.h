#pragma once

#include "runtime/render/ColorOps.h"
#include "runtime/render/Renderer.h"
#include "runtime/space/Vector3.h"

#include <SDL_rect.h>
#include <span>
#include <vector>

namespace Runtime
{

// A polyline through its positions, in world space or in its object's space, of one width in
// world units, its colour running from the start colour to the end colour.
class LineRenderer : public Renderer
{
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New positions are at the origin.
    void PositionCount(int _count);
    // Throws std::out_of_range for an index outside the count.
    void SetPosition(int _index, Vector3 _position);
    Vector3 GetPosition(int _index) const;
    void SetPositions(std::span<const Vector3> _positions);

    float Width() const { return width; }
    void Width(float _width) { width = _width; }
    const Color& StartColor() const { return startColor; }
    void StartColor(const Color& _color) { startColor = _color; }
    const Color& EndColor() const { return endColor; }
    void EndColor(const Color& _color) { endColor = _color; }
    bool UseWorldSpace() const { return useWorldSpace; }
    void UseWorldSpace(bool _world) { useWorldSpace = _world; }

    void Draw(Painter& _painter, const WorldView& _view) override;

private:
    std::vector<Vector3> positions;
    std::vector<SDL_FPoint> screenPoints; // reused every frame
    float width = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
};

} // namespace Runtime
