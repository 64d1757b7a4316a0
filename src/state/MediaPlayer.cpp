/*
 * Sends sounds and music to the audio engine as far as the stand-alone switches allow. The path
 * kept in `musicPath` outlives a stop, which lets `resume` start the same piece again.
 */
#include "state/MediaPlayer.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "state/Settings.h"

namespace tavicard {

void MediaPlayer::playAudio(std::string_view path) {
    if (Settings::getInstance().sound_effect_on) engine::audio().playEffect(path);
}

void MediaPlayer::playBackgroundMusic(std::string path) {
    // With music switched off the new path is not remembered either, so `musicPath` still names
    // the piece that was really started last.
    if (!Settings::getInstance().background_music_on) return;
    musicPath = std::move(path);
    engine::audio().playBackgroundMusic(musicPath, true);
}

void MediaPlayer::stopBackgroundMusic() {
    engine::audio().stopBackgroundMusic();
}

void MediaPlayer::resume() {
    if (!musicPath.empty()) playBackgroundMusic(musicPath);
}

}  // namespace tavicard
