#include "sounds/Foley.h"

#include <cmath>
#include <numbers>

#include "sounds/Filter.h"
#include "sounds/Jitter.h"

namespace sounds {
namespace {

// A decay ends 60 dB down.
constexpr double kDecayDepth = 0.001;
// The hiss left an octave above the band is rolled off.
constexpr double kHissAbove = 2;

double envelope(const Rustle& rustle, double time) {
    if (time < rustle.attack) return std::pow(time / rustle.attack, 2);
    return std::pow(kDecayDepth, (time - rustle.attack) / rustle.decay);
}

}  // namespace

Clip Rustle::render(unsigned take) const {
    Jitter noise(take);
    Filter body(hertz, resonance);
    Filter soften(hertz * kHissAbove, 1 / std::numbers::sqrt2);
    std::vector<float> samples(samplesIn(attack + decay));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            soften(body(noise.within(1)).band).low * envelope(*this, double(i) / kSampleRate);
    }
    return {samples, samples};
}

Clip Riffle::render() const {
    constexpr double kHurry = 0.8;  // below 1, the cards fall faster towards the end
    constexpr double kUnevenness = 0.3;
    Jitter hand(cards);
    Clip clip;
    for (int i = 1; i <= cards; ++i) {
        const double progress = (i + hand.within(kUnevenness)) / cards;
        clip.add(card.render(i), seconds * std::pow(progress, kHurry));
    }
    return clip;
}

}  // namespace sounds
