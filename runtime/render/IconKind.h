#pragma once

namespace Runtime
{

// The icons the engine draws in code; each is a white shape to be tinted.
enum class IconKind
{
    Check,
    Cross,
    Play,
    Pause,
    ArrowLeft,
    ArrowRight,
    Speaker,
    SpeakerMuted,
    Music,
    Gamepad,
    Trophy,
    Person,
};

inline constexpr IconKind AllIconKinds[] = {
    IconKind::Check,     IconKind::Cross,      IconKind::Play,    IconKind::Pause,
    IconKind::ArrowLeft, IconKind::ArrowRight, IconKind::Speaker, IconKind::SpeakerMuted,
    IconKind::Music,     IconKind::Gamepad,    IconKind::Trophy,  IconKind::Person,
};

} // namespace Runtime
