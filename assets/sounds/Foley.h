#pragma once

#include "sounds/Clip.h"

namespace sounds {

/// The sound of paper, felt or wood: a band of noise that swells and dies away.
struct Rustle {
    double hertz;
    double resonance;  ///< about 1 hisses, about 10 knocks
    double attack;     ///< seconds
    double decay;      ///< seconds

    /// Each `take` sounds a little different.
    Clip render(unsigned take = 1) const;
};

/// One rustle many times over, as when a thumb lets a deck run.
struct Riffle {
    Rustle card;
    int cards;
    double seconds;

    Clip render() const;
};

}  // namespace sounds
