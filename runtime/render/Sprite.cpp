#include "runtime/render/Sprite.h"

#include "runtime/render/Screen.h"

#include <SDL.h>
#include <stdexcept>

namespace Runtime
{

Sprite::Sprite(std::string _name, int _width, int _height, std::vector<std::uint8_t> _pixels,
               float _pixelsPerUnit, SpriteBorder _border)
    : name(std::move(_name)), width(_width), height(_height), pixels(std::move(_pixels)),
      pixelsPerUnit(_pixelsPerUnit), border(_border)
{
    // The cast makes the whole product size_t, so it is not computed in int.
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("Sprite " + name + ": pixel data does not match its size");
    if (pixelsPerUnit <= 0.0f)
        throw std::invalid_argument("Sprite " + name + ": pixels per unit must be positive");
}

Sprite::~Sprite()
{
    // A texture of an earlier renderer was freed with that renderer.
    if (texture != nullptr && textureGeneration == Screen::Generation())
        SDL_DestroyTexture(texture);
}

std::uint8_t Sprite::AlphaAt(int _x, int _y) const
{
    if (_x < 0 || _y < 0 || _x >= width || _y >= height)
        return 0;
    // Four bytes a pixel, alpha last: in a sprite 10 wide, (2, 1) reads byte (1 * 10 + 2) * 4 + 3
    // = 51.
    return pixels[(static_cast<std::size_t>(_y) * width + _x) * 4 + 3];
}

SDL_Texture* Sprite::Texture(SDL_Renderer* _renderer) const
{
    if (texture != nullptr && textureGeneration == Screen::Generation())
        return texture;
    texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    textureGeneration = Screen::Generation();
    if (texture == nullptr)
        return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Sprites are drawn at any size: filtered, their anti-aliased edges stay smooth instead of
    // turning into the steps of nearest-pixel scaling.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace Runtime
