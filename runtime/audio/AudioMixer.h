#pragma once

#include "runtime/audio/MixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime
{

// A tree of groups under "Master", with named parameters exposed to the game; each exposed
// parameter is the volume of one group in decibels (-80 dB is silence).
class AudioMixer
{
public:
    explicit AudioMixer(std::string _name);

    const std::string& Name() const { return name; }
    MixerGroup& Master() { return *groups.front(); }

    // Throws std::invalid_argument if the name is taken or the parent does not exist.
    MixerGroup& AddGroup(const std::string& _name, const std::string& _parent = "Master");
    // Groups whose name contains _subPath, in the order they were added ("" matches every group).
    std::vector<MixerGroup*> FindMatchingGroups(std::string_view _subPath) const;

    // Throws std::invalid_argument for an unknown group.
    void ExposeVolume(const std::string& _parameter, const std::string& _group);
    // False, and nothing changes, when no such parameter is exposed.
    bool SetFloat(const std::string& _parameter, float _db);
    bool GetFloat(const std::string& _parameter, float& _db) const;

private:
    MixerGroup* Find(std::string_view _name) const;

    std::string name;
    std::vector<std::unique_ptr<MixerGroup>> groups; // pointers stay valid as groups are added
    std::map<std::string, MixerGroup*, std::less<>> parameters;
};

} // namespace Runtime
