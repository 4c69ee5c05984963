#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/space/Color.h"

namespace Quorvel::Game::Tessik::Engine
{

// The look of a piece: its sprite and the tints for the selected and the unselected piece.
class PlayerPropsGamePieceSkinMetaData : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::SpriteRenderer> SpriteRenderer;
    Runtime::Color selectedColor = Runtime::Color::White();
    Runtime::Color unSelectedColor = Runtime::Color::White();

protected:
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override { _remap(SpriteRenderer); }
};

} // namespace Quorvel::Game::Tessik::Engine
