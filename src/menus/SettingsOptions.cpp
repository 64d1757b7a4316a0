/*
 * Builds the option lists for the session's settings from constant tables that pair a picture with
 * a value. optionsFor turns a table into options on one settings field, and afterChoosing hangs a
 * further effect on an option, such as a voice or the music. Choices change the session in memory;
 * apply then refreshes the texts and saves.
 */
#include "menus/SettingsOptions.h"

#include <array>

#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"

namespace tavicard {
namespace options {
namespace {

using Language = Settings::Language;
using VoiceOver = Settings::VoiceOver;

template <class T>
struct Answer {
    const char* picture;
    T value;
};

// Each language is written in itself.
constexpr auto kLanguages = std::to_array<Answer<Language>>({
    {"e_english", Language::English},
    {"s_simplified_chinese", Language::SimplifiedChinese},
    {"c_traditional_chinese", Language::TraditionalChinese},
    {"i_indonesian", Language::Indonesian},
});

// In the order of the languages that they go with.
constexpr auto kVoiceOvers = std::to_array<Answer<VoiceOver>>({
    {"english", VoiceOver::English},
    {"mandarin", VoiceOver::Mandarin},
    {"cantonese", VoiceOver::Cantonese},
    {"indonesian", VoiceOver::Indonesian},
    {"tagalog", VoiceOver::Tagalog},
    {"cebuano", VoiceOver::Cebuano},
});

// Off comes first: backgroundMusic takes the front for stopping and the back for playing.
constexpr auto kSwitch = std::to_array<Answer<bool>>({{"off", false}, {"on", true}});

Settings& settings() {
    return Session::getInstance().settings;
}

template <class T, std::size_t N>
std::vector<Option> optionsFor(T& field, const std::array<Answer<T>, N>& answers,
                               std::size_t most = kAll,
                               Option::Picture picture = Option::Picture::Translated) {
    std::vector<Option> all;
    // The smaller of the two counts wins: for the four languages, kMain gives 3 and kAll gives 4.
    for (std::size_t i = 0; i < std::min(N, most); ++i)
        all.push_back(Option::of(answers[i].picture, field, answers[i].value, picture));
    return all;
}

void afterChoosing(Option& option, std::function<void()> effect) {
    // The old function is copied into the new one before the assignment, so the wrapper calls the
    // original and not itself. It runs first, so the effect finds the choice already made.
    option.choose = [choose = option.choose, effect = std::move(effect)] {
        choose();
        effect();
    };
}

}  // namespace

std::vector<Option> languages(std::size_t most) {
    return optionsFor(settings().language, kLanguages, most, Option::Picture::Fixed);
}

std::vector<Option> languagesWithVoices() {
    auto all = languages(kMain);
    const auto voices = voiceOvers(kMain);
    // Pairs by position, so the second language, Simplified Chinese, also chooses the second
    // voice, Mandarin.
    for (std::size_t i = 0; i < kMain; ++i) afterChoosing(all[i], voices[i].choose);
    return all;
}

std::vector<Option> voiceOvers(std::size_t most) {
    return optionsFor(settings().voice_over, kVoiceOvers, most);
}

std::vector<Option> soundEffects() {
    return optionsFor(settings().sound_effect_on, kSwitch);
}

std::vector<Option> backgroundMusic() {
    auto offAndOn = optionsFor(settings().background_music_on, kSwitch);
    afterChoosing(offAndOn.front(), [] { AudioManager::getInstance().stopBackgroundMusic(); });
    afterChoosing(offAndOn.back(), AudioManager::playMusicIfOn);
    return offAndOn;
}

void apply() {
    LanguageManager::getInstance().refresh();
    Session::getInstance().save();
}

}  // namespace options

}  // namespace tavicard
