#pragma once

namespace sounds {

/// A two-pole filter that takes one sample at a time.
class Filter {
public:
    struct Output {
        double low;   ///< what lies below the frequency
        double band;  ///< what lies around it
    };

    /// The higher the `resonance`, the narrower the band and the longer it rings.
    Filter(double hertz, double resonance);

    Output operator()(double sample);

private:
    double gain_;
    double damping_;
    double bandState_ = 0;
    double lowState_ = 0;
};

}  // namespace sounds
