#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Singleton.h"
#include "engine/core/Slot.h"

namespace engine {

/// One music track and any number of effects, by asset name. Silent until it is given a device.
class Audio : public Singleton<Audio> {
public:
    void setDevice(std::unique_ptr<AudioDevice> device);

    /// Starts from the beginning, in place of whatever music was playing.
    void playBackgroundMusic(std::string_view name, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    bool isBackgroundMusicPlaying() const;

    void playEffect(std::string_view name, const EffectOptions& options = {});

    /// These follow the application, and leave the music and the ordinary effects alone.
    void pauseForegroundEffects();
    void resumeForegroundEffects();
    void endForegroundEffects();

    /// Told the name of every effect and track that is asked for.
    Slot<void(std::string_view name)> onPlay;

private:
    enum class Music { Stopped, Once, Looping };

    std::optional<std::string> request(std::string_view name);

    std::unique_ptr<AudioDevice> device_ = std::make_unique<AudioDevice>();
    Music music_ = Music::Stopped;
};

inline Audio& audio() {
    return Audio::getInstance();
}

}  // namespace engine
