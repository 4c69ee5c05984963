#include "runtime/audio/ClipSynthesizer.h"

#include "runtime/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace Runtime
{
namespace
{

constexpr float Rate = static_cast<float>(AudioDevice::Frequency);
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// _voice(t) gives a sample in -1..1 at time t seconds; the same value goes to both channels.
AudioClipPtr Render(std::string _name, float _seconds, const std::function<float(float)>& _voice)
{
    const auto frames = static_cast<std::size_t>(_seconds * Rate);
    std::vector<std::int16_t> samples(frames * AudioDevice::Channels);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const float value = std::clamp(_voice(static_cast<float>(i) / Rate), -1.0f, 1.0f);
        const auto sample = static_cast<std::int16_t>(value * 32767.0f);
        for (int c = 0; c < AudioDevice::Channels; ++c)
            samples[i * AudioDevice::Channels + c] = sample;
    }
    return std::make_shared<AudioClip>(std::move(_name), std::move(samples));
}

// A fast attack, then an exponential decay; ends at zero so a clip never clicks.
float Envelope(float _t, float _length, float _decay)
{
    const float attack = std::min(1.0f, _t / 0.004f);
    const float tail = std::clamp((_length - _t) / 0.01f, 0.0f, 1.0f);
    return attack * std::exp(-_t * _decay) * tail;
}

AudioClipPtr RenderSelect()
{
    constexpr float Length = 0.09f;
    return Render("Select", Length,
                  [](float t) { return 0.5f * Envelope(t, Length, 30.0f) * std::sin(TwoPi * 1320.0f * t); });
}

AudioClipPtr RenderMove()
{
    constexpr float Length = 0.16f;
    return Render("Move", Length,
                  [](float t)
                  {
                      // The phase of a sweep from 440 Hz up to 880 Hz over the clip.
                      const float phase = TwoPi * (440.0f * t + 0.5f * (440.0f / Length) * t * t);
                      return 0.4f * Envelope(t, Length, 12.0f) * std::sin(phase);
                  });
}

AudioClipPtr RenderPlace()
{
    constexpr float Length = 0.14f;
    return Render("Place", Length,
                  [](float t)
                  {
                      const float body = std::sin(TwoPi * 180.0f * t) + 0.3f * std::sin(TwoPi * 360.0f * t);
                      return 0.5f * Envelope(t, Length, 35.0f) * body;
                  });
}

// _notes (Hz) one after another, each _step seconds, each ringing out.
AudioClipPtr RenderNotes(std::string _name, std::initializer_list<float> _notes, float _step, float _ring)
{
    const std::vector<float> notes(_notes);
    const float length = _step * static_cast<float>(notes.size() - 1) + _ring;
    return Render(std::move(_name), length,
                  [notes, _step, _ring](float t)
                  {
                      float value = 0;
                      for (std::size_t i = 0; i < notes.size(); ++i)
                      {
                          const float local = t - _step * static_cast<float>(i);
                          if (local >= 0 && local < _ring)
                              value +=
                                  0.35f * Envelope(local, _ring, 6.0f) * std::sin(TwoPi * notes[i] * local);
                      }
                      return value;
                  });
}

AudioClipPtr RenderIllegal()
{
    constexpr float Length = 0.18f;
    return Render("Illegal", Length,
                  [](float t)
                  {
                      // Two close low tones beat against each other: a buzz, not a tune.
                      const float body = std::sin(TwoPi * 150.0f * t) + std::sin(TwoPi * 157.0f * t);
                      return 0.3f * Envelope(t, Length, 14.0f) * body;
                  });
}

AudioClipPtr RenderMusic()
{
    // Two beats a second; each bar holds one chord arpeggiated in eighths over a held root.
    constexpr float Beat = 0.5f;
    constexpr int Bars = 8;
    constexpr float Length = Bars * 4 * Beat;
    static constexpr float Roots[Bars] = {261.63f, 220.00f, 174.61f, 196.00f,
                                          261.63f, 220.00f, 174.61f, 196.00f};
    static constexpr float Minor[Bars] = {0, 1, 0, 0, 0, 1, 0, 0};
    return Render("Music", Length,
                  [](float t)
                  {
                      const int bar = std::min(Bars - 1, static_cast<int>(t / (4 * Beat)));
                      const float root = Roots[bar];
                      const float third = root * (Minor[bar] > 0 ? 1.18921f : 1.25992f);
                      const float notes[4] = {root * 2, third * 2, root * 3, third * 2};
                      const float eighth = Beat / 2;
                      const int step = static_cast<int>(t / eighth);
                      const float inNote = t - step * eighth;
                      const float arpeggio =
                          std::sin(TwoPi * notes[step % 4] * t) * Envelope(inNote, eighth, 6.0f);
                      const float inBar = t - bar * 4 * Beat;
                      const float pad = std::sin(TwoPi * root * 0.5f * t) * Envelope(inBar, 4 * Beat, 0.6f);
                      return 0.18f * arpeggio + 0.15f * pad;
                  });
}

} // namespace

// Clips are immutable, so each is rendered once and shared: scene builds ask for them per piece.
AudioClipPtr ClipSynthesizer::Select()
{
    static const AudioClipPtr clip = RenderSelect();
    return clip;
}

AudioClipPtr ClipSynthesizer::Move()
{
    static const AudioClipPtr clip = RenderMove();
    return clip;
}

AudioClipPtr ClipSynthesizer::Place()
{
    static const AudioClipPtr clip = RenderPlace();
    return clip;
}

AudioClipPtr ClipSynthesizer::Win()
{
    static const AudioClipPtr clip = RenderNotes("Win", {523.25f, 659.25f, 783.99f, 1046.5f}, 0.11f, 0.5f);
    return clip;
}

AudioClipPtr ClipSynthesizer::Loss()
{
    static const AudioClipPtr clip = RenderNotes("Loss", {392.0f, 329.63f, 261.63f}, 0.2f, 0.6f);
    return clip;
}

AudioClipPtr ClipSynthesizer::Illegal()
{
    static const AudioClipPtr clip = RenderIllegal();
    return clip;
}

AudioClipPtr ClipSynthesizer::Music()
{
    static const AudioClipPtr clip = RenderMusic();
    return clip;
}

} // namespace Runtime
