#pragma once

#include <string_view>

#include "engine/core/Singleton.h"

namespace tavicard {

/// Where the game's sound goes. It follows the switches in the session's settings.
class AudioManager : public engine::Singleton<AudioManager> {
public:
    /// The sound of every button.
    static void playClick();
    /// Starts the game's music, unless it is switched off or already playing.
    static void playMusicIfOn();

    /// Music always loops, and whatever is playing plays on. The music switch is the caller's job.
    void playBackgroundMusic(std::string_view path, bool loop);
    void stopBackgroundMusic();
    /// Silent while effects are switched off.
    void playEffect(std::string_view path);
};

}  // namespace tavicard
