#pragma once

#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/render/Renderer.h"
#include "runtime/space/Camera.h"
#include "runtime/space/Vector2.h"
#include "runtime/ui/Rect.h"

#include <SDL_rect.h>
#include <vector>

namespace Runtime
{

class GameObject;
class Graphic;

// The root of a user interface drawn in screen space. Its subtree is laid out in canvas units
// (screen pixels divided by the scale factor, origin bottom left, y up) and drawn in hierarchy
// order, parents before children; its place among other renderers follows its sorting layer.
class Canvas : public Renderer
{
public:
    // Set by a CanvasScaler on the canvas's object at each layout, when there is one.
    float ScaleFactor() const { return scaleFactor; }
    // Throws std::invalid_argument unless positive.
    void ScaleFactor(float _scale);

    // The camera whose screen the canvas covers; screen space needs none, so it may stay empty.
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void WorldCamera(Camera* _camera) { worldCamera = _camera; }

    // The canvas's size in canvas units.
    Vector2 Size() const;
    // Screen points are pixels from the bottom left, as the input state gives them.
    Vector2 ScreenToCanvas(Vector2 _screenPoint) const { return _screenPoint * (1.0f / scaleFactor); }
    // Where a rectangle lands in the renderer's pixels (origin top left, y down).
    SDL_FRect CanvasToRenderer(const Rect& _rect) const;

    // Computes every rectangle of the canvas's subtree.
    void UpdateLayout();
    // Lays out every enabled canvas now, as drawing would, so rectangles and positions are current.
    static void ForceUpdateCanvases();
    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled() { return enabled; }

    // The topmost raycast target under the point (canvas units), within masks; null if none.
    Graphic* Raycast(Vector2 _canvasPoint) const;

    void Draw(Painter& _painter, const WorldView& _view) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceRemap& _remap) override { _remap(worldCamera); }

private:
    // The event system's focus frame around the selected control, when it is on this canvas.
    void DrawFocus(Painter& _painter) const;

    inline static std::vector<Canvas*> enabled;
    Ref<Camera> worldCamera;
    float scaleFactor = 1.0f;
};

} // namespace Runtime
