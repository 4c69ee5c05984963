#pragma once

#include <string>

namespace Runtime
{

// One bus of a mixer. Its volume is in decibels and multiplies with its parents' on the way out.
class MixerGroup
{
public:
    static constexpr float SilenceDb = -80.0f; // at or below this a group is mute
    static constexpr float MaxDb = 20.0f;

    MixerGroup(std::string _name, const MixerGroup* _parent) : name(std::move(_name)), parent(_parent) {}

    const std::string& Name() const { return name; }
    const MixerGroup* Parent() const { return parent; }
    float VolumeDb() const { return volumeDb; }
    // Clamped to -80..20 dB.
    void VolumeDb(float _db);
    // The linear factor applied to what plays through the group, its parents' included.
    float Gain() const;

private:
    std::string name;
    const MixerGroup* parent;
    float volumeDb = 0.0f;
};

} // namespace Runtime
