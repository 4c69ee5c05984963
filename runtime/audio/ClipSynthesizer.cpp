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

// Adds one note to _mix (which starts at frame _clipFrame of the clip) from its frame _begin for
// _count frames: a sine at its phase in the whole clip
// (so notes of one pitch stay in phase), shaped by Envelope. Start-up renders the whole loop, so a
// sample must cost a few multiplications, not a sin and an exp: the note goes in blocks whose first
// sine value is exact, and inside a block each frame is that value turned by a tabled angle and
// decayed by a tabled factor, independent of its neighbours (so the compiler vectorises it).
void AddNote(std::vector<float>& _mix, std::size_t _clipFrame, std::size_t _begin, std::size_t _count,
             double _frequency, float _amplitude, float _decay)
{
    constexpr std::size_t Block = 64;
    const double step = 2.0 * std::numbers::pi * _frequency / Rate;
    float turnCosine[Block], turnSine[Block], fall[Block], index[Block];
    for (std::size_t k = 0; k < Block; ++k)
    {
        turnCosine[k] = static_cast<float>(std::cos(step * static_cast<double>(k)));
        turnSine[k] = static_cast<float>(std::sin(step * static_cast<double>(k)));
        fall[k] = static_cast<float>(std::exp(-static_cast<double>(_decay) * static_cast<double>(k) / Rate));
        index[k] = static_cast<float>(k);
    }
    const double blockFall = std::exp(-static_cast<double>(_decay) * Block / Rate);
    // Envelope's linear ramps: 4 ms in, 10 ms out.
    const float toAttack = 1.0f / (0.004f * Rate), toTail = 1.0f / (0.01f * Rate);
    const float count = static_cast<float>(_count);
    float* out = _mix.data() + _begin;
    double level = _amplitude;
    for (std::size_t base = 0; base < _count; base += Block)
    {
        const double phase = step * static_cast<double>(_clipFrame + _begin + base);
        const float sine = static_cast<float>(level * std::sin(phase));
        const float cosine = static_cast<float>(level * std::cos(phase));
        const float first = static_cast<float>(base);
        const auto frame = [&](std::size_t _k)
        {
            const float i = first + index[_k];
            const float ramp = std::min(1.0f, std::min(i * toAttack, (count - i) * toTail));
            out[base + _k] += ramp * fall[_k] * (sine * turnCosine[_k] + cosine * turnSine[_k]);
        };
        // A whole block has a fixed length, which the compiler vectorises; the note's last one may not.
        if (_count - base >= Block)
            for (std::size_t k = 0; k < Block; ++k)
                frame(k);
        else
            for (std::size_t k = 0; k < _count - base; ++k)
                frame(k);
        level *= blockFall;
    }
}

AudioClipPtr RenderMusic()
{
    // Two beats a second; each bar holds one chord arpeggiated in eighths over a held root. The eight
    // bars are a four-bar phrase played twice: every note starts and ends silent, so the second time
    // is a copy of the first, and start-up renders half the loop.
    constexpr std::size_t EighthFrames = AudioDevice::Frequency / 4;
    constexpr int PhraseBars = 4, Bars = 2 * PhraseBars;
    constexpr std::size_t BarFrames = 8 * EighthFrames;
    static constexpr double Roots[PhraseBars] = {261.63, 220.00, 174.61, 196.00};
    static constexpr bool Minor[PhraseBars] = {false, true, false, false};
    constexpr std::size_t PhraseSamples = PhraseBars * BarFrames * AudioDevice::Channels;
    std::vector<std::int16_t> samples(Bars * BarFrames * AudioDevice::Channels);
    // Mixed a bar at a time into one small buffer, so start-up touches little memory besides the clip.
    std::vector<float> mix(BarFrames);
    for (int bar = 0; bar < PhraseBars; ++bar)
    {
        std::fill(mix.begin(), mix.end(), 0.0f);
        const double root = Roots[bar];
        const double third = root * (Minor[bar] ? 1.18921 : 1.25992);
        const double notes[4] = {root * 2, third * 2, root * 3, third * 2};
        const std::size_t first = bar * BarFrames;
        for (std::size_t eighth = 0; eighth < 8; ++eighth)
            AddNote(mix, first, eighth * EighthFrames, EighthFrames, notes[eighth % 4], 0.18f, 6.0f);
        AddNote(mix, first, 0, BarFrames, root * 0.5, 0.15f, 0.6f);
        for (std::size_t i = 0; i < BarFrames; ++i)
        {
            const auto sample = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
            for (int c = 0; c < AudioDevice::Channels; ++c)
                samples[(first + i) * AudioDevice::Channels + c] = sample;
        }
    }
    std::copy_n(samples.begin(), PhraseSamples, samples.begin() + PhraseSamples);
    return std::make_shared<AudioClip>("Music", std::move(samples));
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
