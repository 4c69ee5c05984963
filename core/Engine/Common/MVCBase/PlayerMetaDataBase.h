#pragma once

#include "core/Engine/Common/MVCBase/EntityMetaDataBase.h"
#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"

namespace Quorvel::Core::Engine
{

// Values of a player, set on its scene object; its life is that of its character.
class PlayerMetaDataBase : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::GameObject> parentPlayer;
    Runtime::Ref<EntityMetaDataBase> CharacterMetaDataBase;

    const LifeBase* Life() const { return CharacterMetaDataBase ? CharacterMetaDataBase->Life() : nullptr; }

protected:
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override
    {
        _remap(parentPlayer);
        _remap(CharacterMetaDataBase);
    }
};

} // namespace Quorvel::Core::Engine
