#pragma once

#include "runtime/object/Component.h"

namespace Quorvel::Game::Tessik::Engine
{

// Keeps the music in step with the stored background preference: on the music's scene object,
// created after its BGMusicManager, it mutes the music at the first frame when the preference is
// off. Switching the preference on again unmutes it (the options panel does that).
class BGMusicPreferenceBehaviour : public Runtime::Component
{
protected:
    void Start() override;
};

} // namespace Quorvel::Game::Tessik::Engine
