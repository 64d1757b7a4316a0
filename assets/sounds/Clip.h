#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

/// The number of samples that one channel has in that time.
std::size_t samplesIn(double seconds);

/// A stretch of stereo sound. Full scale is 1, and levels are decibels against full scale.
struct Clip {
    std::vector<float> left;
    std::vector<float> right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t samples);

    /// Mixes `other` in from the given time on, growing as needed.
    void add(const Clip& other, double at = 0);
    /// Brings the loudest tenth of a second to `level`, or as near as the peaks allow.
    void setLevel(double level);
    /// Cuts the silence off both ends and fades the last moment out.
    void trim();
    /// Makes a loop of that length: what rings on past its end is heard over its beginning.
    void wrap(std::size_t samples);
};

}  // namespace sounds
