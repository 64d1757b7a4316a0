#pragma once

#include <string>

#include "sounds/Clip.h"

namespace sounds {

/// eSpeak NG. Its state is global and it draws on `rand()`, so there is one speaker, and it
/// speaks while no other thread runs.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// `language` is the name of an eSpeak voice.
    Clip say(const std::string& language, const std::string& text);
};

}  // namespace sounds
