#pragma once

#include "widgets/OptionsPopup.h"

namespace tavicard {

/// The options of the session's settings, for the popups that offer them.
namespace options {

/// The languages and voices that the game has in full come first, and there are this many.
inline constexpr std::size_t kMain = 3;
inline constexpr std::size_t kAll = SIZE_MAX;

std::vector<Option> languages(std::size_t most);
/// The main languages, each of which also chooses its own voice.
std::vector<Option> languagesWithVoices();
std::vector<Option> voiceOvers(std::size_t most);
std::vector<Option> soundEffects();
/// The music starts or stops at once.
std::vector<Option> backgroundMusic();

/// Stores the choices and loads the texts of the chosen language.
void apply();

}  // namespace options

}  // namespace tavicard
