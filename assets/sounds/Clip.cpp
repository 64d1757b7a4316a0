/*
 * Measures stereo clips and reshapes them in place. Decibels are turned into linear factors first,
 * and both channels get the same factor at each sample, so the balance between left and right
 * stays. Setting a level and trimming both measure the peak, which throws for a clip without
 * sound.
 */
#include "sounds/Clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sounds {
namespace {

// Leaves room for the encoder's overshoot, and for the music that plays underneath.
constexpr double kHighestPeak = -6;
// Against the clip's own peak.
constexpr double kSilence = -48;
constexpr double kLevelSeconds = 0.1;
constexpr double kFadeSeconds = 0.02;

double amplitude(double decibels) {
    // Divides by 20 because the factor applies to amplitude, not power: -6 dB gives about 0.5.
    return std::pow(10, decibels / 20);
}

float heightAt(const Clip& clip, std::size_t i) {
    return std::max(std::abs(clip.left[i]), std::abs(clip.right[i]));
}

double powerAt(const Clip& clip, std::size_t i) {
    return (clip.left[i] * clip.left[i] + clip.right[i] * clip.right[i]) / 2;
}

double peakOf(const Clip& clip) {
    float peak = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) peak = std::max(peak, heightAt(clip, i));
    if (peak == 0) throw std::runtime_error("a sound came out silent");
    return peak;
}

double loudestRms(const Clip& clip) {
    // The sum slides over 4410 samples, adding one and dropping the one that left. A shorter clip
    // is still averaged over the full window, so it counts as quieter.
    const std::size_t window = samplesIn(kLevelSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        energy += powerAt(clip, i) - (i >= window ? powerAt(clip, i - window) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void scaleAt(Clip& clip, std::size_t i, double gain) {
    clip.left[i] *= gain;
    clip.right[i] *= gain;
}

}  // namespace

std::size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

void Clip::resize(std::size_t samples) {
    left.resize(samples);
    right.resize(samples);
}

void Clip::add(const Clip& other, double at) {
    const std::size_t start = samplesIn(at);
    resize(std::max(size(), start + other.size()));
    for (std::size_t i = 0; i < other.size(); ++i) {
        left[start + i] += other.left[i];
        right[start + i] += other.right[i];
    }
}

void Clip::setLevel(double level) {
    // The smaller gain wins. With an RMS of 0.1 and a peak of 0.5, a level of -17 asks for 1.41,
    // but the peak allows only about 1.
    const double gain =
        std::min(amplitude(level) / loudestRms(*this), amplitude(kHighestPeak) / peakOf(*this));
    for (std::size_t i = 0; i < size(); ++i) scaleAt(*this, i, gain);
}

void Clip::trim() {
    const double floor = peakOf(*this) * amplitude(kSilence);
    std::size_t first = 0;
    std::size_t end = size();
    while (heightAt(*this, first) < floor) ++first;
    while (heightAt(*this, end - 1) < floor) --end;

    const std::size_t fade = samplesIn(kFadeSeconds);
    // The fade runs over what follows `end`, or over added silence. The front is cut last, because
    // `end` counts from the old beginning.
    resize(end + fade);
    for (std::size_t i = 0; i < fade; ++i) scaleAt(*this, size() - 1 - i, double(i) / fade);
    for (auto* channel : {&left, &right})
        channel->erase(channel->begin(), channel->begin() + first);
}

void Clip::wrap(std::size_t samples) {
    for (auto* channel : {&left, &right}) {
        // Folds as many turns as there are: with a loop of 4, samples 4 and 8 both land on 0.
        for (std::size_t i = samples; i < channel->size(); ++i) {
            (*channel)[i % samples] += (*channel)[i];
        }
    }
    resize(samples);
}

}  // namespace sounds
