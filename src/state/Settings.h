#pragma once

#include <string>

namespace tavicard {

/// The user's settings. Times are seconds of the wall clock; 0 means never.
struct Settings {
    /// Both enumerations are stored as numbers. One without a name is kept and acts as English.
    enum class Language { Unset, English, SimplifiedChinese, TraditionalChinese, Indonesian };
    enum class VoiceOver { Unset, English, Mandarin, Cantonese, Indonesian, Tagalog, Cebuano };

    /// A stand-alone record that only `MediaPlayer` follows. The game's settings are `Session`'s.
    static Settings& getInstance();

    void setLanguage(Language value) { language = value; }
    /// Makes English of a language or a voice that has not been chosen yet.
    void defaultToEnglish() {
        if (language == Language::Unset) language = Language::English;
        if (voice_over == VoiceOver::Unset) voice_over = VoiceOver::English;
    }

    bool operator==(const Settings&) const = default;

    Language language = Language::Unset;
    VoiceOver voice_over = VoiceOver::Unset;
    /// When the folder of downloaded pictures was last emptied.
    double clean_cache_time = 0;
    /// When the main menu's random reward was last taken.
    double rewarded_video_time = 0;
    /// When the shop's free-chips video was last watched.
    double buy_chips_rewarded_video_time = 0;
    int year_of_birth = 0;
    bool sound_effect_on = true;
    bool background_music_on = true;
    /// Identifies this installation to the score server.
    std::string player_signature;
    /// The strategy chart has been opened once.
    bool rule_viewed = false;
    bool should_ask_reward = true;
    bool should_ask_network_error = true;
    double interstitial_time = 0;
    double ask_like_time = 0;
    bool has_rated = false;
    /// Not stored. While set, the shop lists only its paid packs.
    bool freeChipsRowHidden = false;
};

}  // namespace tavicard
