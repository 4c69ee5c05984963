#pragma once

#include "runtime/object/Component.h"

#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{

// Keeps a scene's settings assets (phases, tiles, clips) alive exactly as long as the scene, for the
// components that hold them by plain pointer.
class SceneAssets : public Runtime::Component
{
public:
    template <class T> T& Keep(std::shared_ptr<T> _asset)
    {
        T& asset = *_asset;
        assets.push_back(std::move(_asset));
        return asset;
    }

private:
    std::vector<std::shared_ptr<const void>> assets;
};

} // namespace Quorvel::Game::Tessik::Scenes
