/*
 * Maps four settings records to a JSON document each. A `Layout` gives a record's key, its fields
 * and its blank form, and the templates `read` and `write` do the work for each record type.
 * Loading distinguishes a missing or unreadable document, which gives the record's defaults, from
 * a readable one with gaps, which is filled up from the blank form. `load` must come before
 * `save`, which overwrites the four documents with the members.
 */
#include "state/SettingsManager.h"

#include "state/Storage.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr int kSignatureLength = 32;

// `blank()` is what a document without any members stands for. That is not always the record's
// default, which serves only when there is no document.
template <class Record>
struct Layout;

template <>
struct Layout<Settings> {
    static constexpr std::string_view kKey = "settings";
    // A readable document without the two switches means sound and music off, whereas without a
    // document both are on. The initialisers have to follow the order in which the members are
    // declared.
    static Settings blank() { return {.sound_effect_on = false, .background_music_on = false}; }
    // `freeChipsRowHidden` is left out on purpose of its being unstored, so it has its default of
    // false after each read.
    static void fields(auto& record, auto visit) {
        visit("language", record.language);
        visit("voice_over", record.voice_over);
        visit("sound_effect_on", record.sound_effect_on);
        visit("background_music_on", record.background_music_on);
        visit("clean_cache_time", record.clean_cache_time);
        visit("rewarded_video_time", record.rewarded_video_time);
        visit("rule_viewed", record.rule_viewed);
        visit("player_signature", record.player_signature);
        visit("should_ask_reward", record.should_ask_reward);
        visit("should_ask_network_error", record.should_ask_network_error);
        visit("buy_chips_rewarded_video_time", record.buy_chips_rewarded_video_time);
        visit("year_of_birth", record.year_of_birth);
        visit("interstitial_time", record.interstitial_time);
        visit("ask_like_time", record.ask_like_time);
        visit("has_rated", record.has_rated);
    }
};

template <>
struct Layout<BasicStrategySettings> {
    static constexpr std::string_view kKey = "basic_strategy_settings";
    static BasicStrategySettings blank() { return {}; }
    static void fields(auto& record, auto visit) {
        visit("mode", record.mode);
        visit("show_point_display", record.show_point_display);
    }
};

template <>
struct Layout<RunningCountSettings> {
    static constexpr std::string_view kKey = "running_count_settings";
    // A document that lacks these two members gives 0 and false. `flip_card_speed` is not named
    // here and falls back to the record's own default.
    static RunningCountSettings blank() { return {.card_set = 0, .flip_card = false}; }
    static void fields(auto& record, auto visit) {
        visit("card_set", record.card_set);
        visit("flip_card", record.flip_card);
        visit("flip_card_speed", record.flip_card_speed);
    }
};

template <>
struct Layout<TrueCountSettings> {
    static constexpr std::string_view kKey = "true_count_settings";
    static TrueCountSettings blank() { return {}; }
    static void fields(auto& record, auto visit) {
        visit("mode", record.mode);
        visit("deck_left_unit", record.deck_left_unit);
    }
};

// Without a readable document the record gets its defaults and the answer is false. A document
// that is not read whole is kept aside first.
template <class Record>
bool read(Record& record) {
    using Stored = Layout<Record>;
    const json::Document document = loadDocument(Stored::kKey);
    const json::Value stored = document[Stored::kKey];
    // The record is replaced completely, so unsaved changes in it do not survive a load.
    record = document ? readRecord<Stored>(stored, Stored::blank()) : Record();
    // The test uses `record` just for the types of its fields. It has to come before any writing
    // under this key, as the text to be kept would otherwise already be replaced.
    if (!document || !holdsWhole<Stored>(stored, record)) keepDamaged(Stored::kKey);
    return static_cast<bool>(document);
}

template <class Record>
void write(const Record& record) {
    using Stored = Layout<Record>;
    saveDocument(Stored::kKey, [&](json::Writer& writer) {
        writeFields<Stored>(writer.beginObject(), record);
        writer.endObject();
    });
}

void readOrReset(auto& record) {
    // Writes the defaults back, so the next load finds a readable document. A document that was
    // readable but damaged in part is not rewritten here.
    if (!read(record)) write(record);
}

}  // namespace

void SettingsManager::load() {
    // The answer can be ignored, because defaults have an empty signature and so lead to the
    // `save` below.
    read(settings);
    loadBasicStrategySettings();
    loadRunningCountSettings();
    loadTrueCountSettings();
    // The defaults have no signature either, so this also replaces an unreadable document.
    if (settings.player_signature.empty()) {
        settings.player_signature = Utils::randomString(kSignatureLength);
        // Writes the four records, not just this one, so the other three must have been loaded by
        // now or their stored values would be lost.
        save();
    }
}

// The four writes are not grouped here; `Session::save` puts a transaction around them.
void SettingsManager::save() const {
    write(settings);
    saveBasicStrategySettings();
    saveRunningCountSettings();
    saveTrueCountSettings();
}

void SettingsManager::loadBasicStrategySettings() {
    readOrReset(basicStrategySettings);
}

void SettingsManager::loadRunningCountSettings() {
    readOrReset(runningCountSettings);
}

void SettingsManager::loadTrueCountSettings() {
    readOrReset(trueCountSettings);
}

void SettingsManager::saveBasicStrategySettings() const {
    write(basicStrategySettings);
}

void SettingsManager::saveRunningCountSettings() const {
    write(runningCountSettings);
}

void SettingsManager::saveTrueCountSettings() const {
    write(trueCountSettings);
}

}  // namespace tavicard
