/*
 * Passes requests for music and effects to the engine's audio. playEffect and playMusicIfOn read
 * the settings at each call, so a switch counts from the next call on and does not stop music that
 * is already playing.
 */
#include "state/AudioManager.h"

#include "engine/audio/Audio.h"
#include "state/Session.h"

namespace tavicard {

void AudioManager::playClick() {
    getInstance().playEffect("click.mp3");
}

void AudioManager::playMusicIfOn() {
    if (Session::getInstance().settings.background_music_on) {
        getInstance().playBackgroundMusic("smooth-jazz.mp3", true);
    }
}

void AudioManager::playBackgroundMusic(std::string_view path, bool /*loop*/) {
    // To change the track, call stopBackgroundMusic first; a new path is dropped while music
    // plays.
    if (!engine::audio().isBackgroundMusicPlaying())
        engine::audio().playBackgroundMusic(path, true);
}

void AudioManager::stopBackgroundMusic() {
    engine::audio().stopBackgroundMusic();
}

void AudioManager::playEffect(std::string_view path) {
    if (Session::getInstance().settings.sound_effect_on) engine::audio().playEffect(path);
}

}  // namespace tavicard
