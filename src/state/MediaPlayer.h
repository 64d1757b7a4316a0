#pragma once

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"

namespace tavicard {

/// A player that remembers its music and can resume it. It follows the switches of the stand-alone
/// `Settings::getInstance()`; screens use `AudioManager`.
class MediaPlayer : public engine::Singleton<MediaPlayer> {
public:
    void playAudio(std::string_view path);
    /// Starts from the beginning, also when music is playing.
    void playBackgroundMusic(std::string path);
    void stopBackgroundMusic();

    void suspend() { stopBackgroundMusic(); }
    void resume();

    /// The music that was last started.
    std::string musicPath;
};

}  // namespace tavicard
