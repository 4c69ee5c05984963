/*
 * Builds a tree of volume groups under one root and lets the game set a group's volume by
 * parameter name. The group list owns the groups and is only ever added to, so the parent links
 * and parameter entries can be plain pointers into it. A parameter does nothing until ExposeVolume
 * has bound it to a group.
 */
#include "runtime/audio/AudioMixer.h"

#include <stdexcept>

namespace Runtime
{

AudioMixer::AudioMixer(std::string _name) : name(std::move(_name))
{
    groups.push_back(std::make_unique<MixerGroup>("Master", nullptr));
}

MixerGroup* AudioMixer::Find(std::string_view _name) const
{
    for (const auto& group : groups)
        if (group->Name() == _name)
            return group.get();
    return nullptr;
}

MixerGroup& AudioMixer::AddGroup(const std::string& _name, const std::string& _parent)
{
    // Names are unique across the whole mixer, not just under one parent, because Find searches a
    // flat list.
    if (Find(_name) != nullptr)
        throw std::invalid_argument("Mixer " + name + " already has a group " + _name);
    // The parent must exist before its child, so parent links cannot form a cycle and
    // MixerGroup::Gain's walk up ends at Master.
    const MixerGroup* parent = Find(_parent);
    if (parent == nullptr)
        throw std::invalid_argument("Mixer " + name + " has no group " + _parent);
    return *groups.emplace_back(std::make_unique<MixerGroup>(_name, parent));
}

std::vector<MixerGroup*> AudioMixer::FindMatchingGroups(std::string_view _subPath) const
{
    std::vector<MixerGroup*> found;
    for (const auto& group : groups)
        if (group->Name().find(_subPath) != std::string::npos)
            found.push_back(group.get());
    return found;
}

void AudioMixer::ExposeVolume(const std::string& _parameter, const std::string& _group)
{
    MixerGroup* group = Find(_group);
    if (group == nullptr)
        throw std::invalid_argument("Mixer " + name + " has no group " + _group);
    // Exposing a name again rebinds it to the new group.
    parameters[_parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& _parameter, float _db)
{
    const auto found = parameters.find(_parameter);
    if (found == parameters.end())
        return false;
    // The group clamps the value, so after setting 30 dB GetFloat gives 20.
    found->second->VolumeDb(_db);
    return true;
}

bool AudioMixer::GetFloat(const std::string& _parameter, float& _db) const
{
    const auto found = parameters.find(_parameter);
    if (found == parameters.end())
        return false;
    _db = found->second->VolumeDb();
    return true;
}

} // namespace Runtime
