/*
 * Turns asset names into paths and passes playback on to the current device. Requests for tracks
 * and effects go through `request`, which tells `onPlay` first, even when the file turns out to be
 * missing. `music_` remembers what was last started.
 */
#include "engine/audio/Audio.h"

#include "engine/io/Files.h"

namespace engine {

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    music_ = Music::Stopped;
}

void Audio::playBackgroundMusic(std::string_view name, bool loop) {
    const auto path = request(name);
    // When the file is missing, earlier music plays on and its state is kept.
    if (!path) return;
    music_ = loop ? Music::Looping : Music::Once;
    device_->playMusic(*path, loop);
}

void Audio::stopBackgroundMusic(bool releaseData) {
    music_ = Music::Stopped;
    device_->stopMusic(releaseData);
}

bool Audio::isBackgroundMusicPlaying() const {
    // Only a single pass can end by itself, so a loop is answered without asking the device.
    return music_ == Music::Looping || (music_ == Music::Once && device_->isMusicPlaying());
}

void Audio::playEffect(std::string_view name, const EffectOptions& options) {
    if (const auto path = request(name)) device_->playEffect(*path, options);
}

void Audio::pauseForegroundEffects() {
    device_->controlForegroundEffects(AudioDevice::Command::Pause);
}

void Audio::resumeForegroundEffects() {
    device_->controlForegroundEffects(AudioDevice::Command::Resume);
}

void Audio::endForegroundEffects() {
    device_->controlForegroundEffects(AudioDevice::Command::End);
}

std::optional<std::string> Audio::request(std::string_view name) {
    onPlay(name);
    std::string path = files().fullPath(name);
    if (Files::exists(path)) return path;
    files().reportMissing(name);
    return std::nullopt;
}

}  // namespace engine
