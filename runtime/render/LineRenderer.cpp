/*
 * Keeps the points of a line and, on each Draw, converts them to screen pixels and hands them to
 * Painter::DrawPolyline. The stored positions are never changed by drawing.
 */
#include "runtime/render/LineRenderer.h"

#include "runtime/object/GameObject.h"
#include "runtime/render/Painter.h"
#include "runtime/render/WorldView.h"

#include <stdexcept>
#include <string>

namespace Runtime
{

void LineRenderer::PositionCount(int _count)
{
    // A negative count acts as 0. Shrinking drops positions from the end; growing keeps the
    // existing ones.
    positions.resize(static_cast<std::size_t>(std::max(0, _count)));
}

void LineRenderer::SetPosition(int _index, Vector3 _position)
{
    if (_index < 0 || _index >= PositionCount())
        throw std::out_of_range("LineRenderer.SetPosition: index " + std::to_string(_index) + " of " +
                                std::to_string(PositionCount()));
    positions[static_cast<std::size_t>(_index)] = _position;
}

Vector3 LineRenderer::GetPosition(int _index) const
{
    if (_index < 0 || _index >= PositionCount())
        throw std::out_of_range("LineRenderer.GetPosition: index " + std::to_string(_index) + " of " +
                                std::to_string(PositionCount()));
    return positions[static_cast<std::size_t>(_index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> _positions)
{
    // Replaces the count as well as the values: passing 3 points to a line of 10 leaves 3.
    positions.assign(_positions.begin(), _positions.end());
}

void LineRenderer::Draw(Painter& _painter, const WorldView& _view)
{
    // Clearing keeps the capacity, so memory is allocated only when the line outgrows its earlier
    // size.
    screenPoints.clear();
    for (const Vector3& position : positions)
        screenPoints.push_back(
            _view.ToScreen(useWorldSpace ? position : Transform().TransformPoint(position)));
    // The width follows the zoom: 0.1 units at 100 pixels per unit is 10 pixels. With fewer than
    // two points the painter draws nothing.
    _painter.DrawPolyline(screenPoints, width * _view.pixelsPerUnit, startColor, endColor);
}

} // namespace Runtime
