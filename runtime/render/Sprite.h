#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Runtime
{

// Margins of a sprite, in pixels, that stay unscaled when it is drawn sliced (nine-patch).
struct SpriteBorder
{
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// An image with the facts needed to place it: its size in world units and its pivot.
// Pixels are kept in memory; the texture is made on first draw and again after the renderer changes.
class Sprite
{
public:
    // _pixels: RGBA bytes, row by row from the top, _width * _height * 4 of them.
    Sprite(std::string _name, int _width, int _height, std::vector<std::uint8_t> _pixels,
           float _pixelsPerUnit = 100.0f, SpriteBorder _border = {});
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const SpriteBorder& Border() const { return border; }
    // Alpha of one pixel, 0..255; used by tests and hit tests.
    std::uint8_t AlphaAt(int _x, int _y) const;

    SDL_Texture* Texture(SDL_Renderer* _renderer) const;

private:
    std::string name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    float pixelsPerUnit;
    SpriteBorder border;
    mutable SDL_Texture* texture = nullptr;
    mutable std::uint64_t textureGeneration = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Runtime
