#pragma once

#include <string>

namespace engine {

/// How an effect is played.
struct EffectOptions {
    bool loop = false;
    float pitch = 1;  ///< 2 is twice as fast and an octave higher.
    float pan = 0;    ///< From -1, left, to 1, right.
    float gain = 1;   ///< From 0 to 1.
    /// A foreground effect can be paused and ended while music and other effects play on.
    bool foreground = false;
};

/// Where sound goes. This one is silent.
class AudioDevice {
public:
    enum class Command { Pause, Resume, End };

    virtual ~AudioDevice() = default;

    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic(bool /*releaseData*/) {}
    virtual bool isMusicPlaying() { return false; }
    virtual void playEffect(const std::string& /*path*/, const EffectOptions&) {}
    virtual void controlForegroundEffects(Command) {}
};

}  // namespace engine
