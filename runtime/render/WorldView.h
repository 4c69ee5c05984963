#pragma once

#include "runtime/space/Vector3.h"

#include <SDL_rect.h>

namespace Runtime
{

// How world units land on the screen for one frame: an orthographic view centred on the camera,
// y up in the world and down on the screen.
struct WorldView
{
    float centerX = 0.0f;
    float centerY = 0.0f;
    float pixelsPerUnit = 100.0f;
    float screenWidth = 1280.0f;
    float screenHeight = 720.0f;

    // _orthographicSize: half the height of the view in world units.
    static WorldView Orthographic(Vector3 _cameraPosition, float _orthographicSize, int _screenWidth,
                                  int _screenHeight)
    {
        const float size = _orthographicSize > 0.0f ? _orthographicSize : 1.0f;
        return {_cameraPosition.x, _cameraPosition.y, static_cast<float>(_screenHeight) / (2.0f * size),
                static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)};
    }

    SDL_FPoint ToScreen(Vector3 _world) const
    {
        return {screenWidth / 2 + (_world.x - centerX) * pixelsPerUnit,
                screenHeight / 2 - (_world.y - centerY) * pixelsPerUnit};
    }
    // A box of the given world size centred on a world point.
    SDL_FRect BoxAt(Vector3 _center, float _width, float _height) const
    {
        const SDL_FPoint c = ToScreen(_center);
        const float w = _width * pixelsPerUnit, h = _height * pixelsPerUnit;
        return {c.x - w / 2, c.y - h / 2, w, h};
    }
};

} // namespace Runtime
