#pragma once

#include "runtime/object/Component.h"

#include <cstdint>
#include <string>

namespace Quorvel::Core::Engine
{

class LifeBase;

// Values of a living entity, set on its scene object. This game reads none of them; the life record
// belongs to the library's health system, which this game does not use.
class EntityMetaDataBase : public Runtime::Component
{
public:
    std::int32_t maxHealthAmount = 100;
    std::int32_t maxLifeAmount = 1;
    std::string animationNamePrefix;
    bool recycle = true;

    const LifeBase* Life() const { return life; }

private:
    const LifeBase* life = nullptr;
};

} // namespace Quorvel::Core::Engine
