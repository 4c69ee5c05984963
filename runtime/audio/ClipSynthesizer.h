#pragma once

#include "runtime/audio/AudioClip.h"

namespace Runtime
{

// The game's sounds, made from oscillators and envelopes at start instead of loaded from files.
class ClipSynthesizer
{
public:
    static AudioClipPtr Select();  // a short bright blip: a piece was picked up
    static AudioClipPtr Move();    // a rising sweep: a piece starts to slide
    static AudioClipPtr Place();   // a low soft knock: a piece came to rest
    static AudioClipPtr Win();     // a rising major arpeggio: a person won the round
    static AudioClipPtr Loss();    // a falling minor third, low: the computer won the round
    static AudioClipPtr Illegal(); // a short low buzz: a press that moves nothing
    static AudioClipPtr Music();   // an eight-bar loop in C major that repeats seamlessly
};

} // namespace Runtime
