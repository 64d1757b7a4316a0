#pragma once

#include <chrono>
#include <cmath>

#include "engine/core/Singleton.h"

namespace engine {

/// The wall clock, in seconds since 1970. Once frozen it moves only when told to.
class Clock : public Singleton<Clock> {
public:
    double now() const { return frozen_ ? time_ : systemTime(); }

    void freezeAt(double seconds) {
        frozen_ = true;
        time_ = seconds;
    }
    void advance(double seconds) { freezeAt(now() + seconds); }

    static double systemTime() {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }

private:
    bool frozen_ = false;
    double time_ = 0;
};

inline double now() {
    return Clock::getInstance().now();
}

/// The distance counts either way, so a clock that was set back does not hold a wait up for long.
inline double secondsFrom(double time) {
    return std::abs(now() - time);
}

}  // namespace engine
