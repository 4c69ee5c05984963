/*
 * Limits a group's decibel level and turns it into a linear factor multiplied up the chain of
 * parents.
 */
#include "runtime/audio/MixerGroup.h"

#include <algorithm>
#include <cmath>

namespace Runtime
{

void MixerGroup::VolumeDb(float _db)
{
    volumeDb = std::isnan(_db) ? SilenceDb : std::clamp(_db, SilenceDb, MaxDb);
}

float MixerGroup::Gain() const
{
    // -20 dB gives 0.1; the floor gives exactly 0, not 0.0001.
    const float own = volumeDb <= SilenceDb ? 0.0f : std::pow(10.0f, volumeDb / 20.0f);
    return parent == nullptr ? own : own * parent->Gain();
}

} // namespace Runtime
