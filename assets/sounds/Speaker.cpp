/*
 * Turns text into a clip through the C interface of eSpeak NG. The constructor starts the engine
 * and sets the callback, speed and volume once; each say() then picks a voice and synthesizes,
 * while collect() gathers the samples block by block. smooth() doubles the sample rate and filters
 * the result. The destructor ends the engine for the whole process.
 */
#include "sounds/Speaker.h"

#include <cstdlib>
#include <numbers>
#include <stdexcept>

#include <espeak-ng/speak_lib.h>

#include "sounds/Filter.h"

namespace sounds {
namespace {

constexpr int kOversampling = 2;
constexpr double kFullScale = 32768;
constexpr double kHighestHertz = 7000;
constexpr int kWordsPerMinute = 155;
constexpr int kVolume = 60;  // of 100, at which some syllables clip
constexpr const char* kWomansVoice = "+f3";

int collect(short* samples, int count, espeak_EVENT* events) {
    // The vector that say() hands to espeak_Synth comes back with the events. The end of a
    // synthesis is told by a call without samples, and 0 asks eSpeak to go on.
    auto& speech = *static_cast<std::vector<short>*>(events->user_data);
    if (samples) speech.insert(speech.end(), samples, samples + count);
    return 0;
}

/// Raises the speech to our sample rate; the same filters take the edge off the voice.
Clip smooth(const std::vector<short>& speech) {
    Filter first(kHighestHertz, 1 / std::numbers::sqrt2);
    Filter second = first;
    std::vector<float> samples(speech.size() * kOversampling);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Each sample is held twice, so i = 6 and i = 7 both read speech[3], and the filters round
        // off the steps. The division maps -32768 to -1.
        samples[i] = second(first(speech[i / kOversampling] / kFullScale).low).low;
    }
    return {samples, samples};
}

}  // namespace

Speaker::Speaker() {
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    // A failed start answers -1, which cannot match the sample rate either.
    if (rate * kOversampling != kSampleRate) throw std::runtime_error("cannot start eSpeak NG");
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_SetParameter(espeakVOLUME, kVolume, 0);
    std::srand(1);
}

Speaker::~Speaker() {
    espeak_Terminate();
}

Clip Speaker::say(const std::string& language, const std::string& text) {
    std::vector<short> speech;
    // Output is synchronous: espeak_Synth returns after the last callback, so a local vector can
    // take the samples.
    if (espeak_SetVoiceByName((language + kWomansVoice).c_str()) != EE_OK ||
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &speech) != EE_OK) {
        throw std::runtime_error("cannot say \"" + text + "\" in " + language);
    }
    return smooth(speech);
}

}  // namespace sounds
