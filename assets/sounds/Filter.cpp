/*
 * Splits a signal into a low and a band part. Its state carries over from call to call, so each
 * signal needs its own filter and its samples in order.
 */
#include "sounds/Filter.h"

#include <cmath>
#include <numbers>

#include "sounds/Clip.h"

namespace sounds {

// The tangent makes up for the frequency warping of the trapezoidal rule; `hertz` must stay below
// half the sample rate.
Filter::Filter(double hertz, double resonance)
    : gain_(std::tan(std::numbers::pi * hertz / kSampleRate)), damping_(1 / resonance) {}

// A state-variable filter with trapezoidal integrators.
Filter::Output Filter::operator()(double sample) {
    const double band =
        (bandState_ + gain_ * (sample - lowState_)) / (1 + gain_ * (gain_ + damping_));
    const double low = lowState_ + gain_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {low, band};
}

}  // namespace sounds
