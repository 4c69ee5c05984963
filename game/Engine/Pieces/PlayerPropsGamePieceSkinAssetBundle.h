#pragma once

#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <cstdint>
#include <string>

namespace Quorvel::Game::Tessik::Engine
{

// A skin chosen for one player. The bundle is a scene object kept across loads whose children are the
// skin templates, looked up by name.
class PlayerPropsGamePieceSkinAssetBundle
{
public:
    std::int32_t PlayerId = 0;
    std::string SkinAssetName;
    Runtime::Ref<Runtime::GameObject> SkinBundle;
};

} // namespace Quorvel::Game::Tessik::Engine
