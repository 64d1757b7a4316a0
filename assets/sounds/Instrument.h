#pragma once

#include <string_view>
#include <vector>

#include "sounds/Clip.h"

namespace sounds {

struct Note {
    double start;   ///< seconds
    double length;  ///< seconds
    int key;
    int velocity;  ///< 1 to 127
};

/// A General MIDI preset, and where it stands in the room.
struct Instrument {
    int bank;
    int program;
    int pan;     ///< 0 is left, 64 the middle, 127 right
    int reverb;  ///< 0 to 127

    /// Plays the notes from the sound font and lets them ring out.
    Clip play(const std::vector<Note>& notes) const;
    /// Plays a written line evenly.
    Clip play(std::string_view text, double secondsPerStep) const;
};

constexpr Instrument kPiano{.bank = 0, .program = 0, .pan = 46, .reverb = 60};
constexpr Instrument kCelesta{.bank = 0, .program = 8, .pan = 72, .reverb = 70};
constexpr Instrument kVibraphone{.bank = 0, .program = 11, .pan = 70, .reverb = 70};
constexpr Instrument kMarimba{.bank = 0, .program = 12, .pan = 64, .reverb = 30};
constexpr Instrument kGuitar{.bank = 0, .program = 26, .pan = 78, .reverb = 60};
constexpr Instrument kBass{.bank = 0, .program = 32, .pan = 64, .reverb = 15};
constexpr Instrument kApplause{.bank = 0, .program = 126, .pan = 64, .reverb = 60};
constexpr Instrument kBrushKit{.bank = 128, .program = 40, .pan = 64, .reverb = 45};

}  // namespace sounds
