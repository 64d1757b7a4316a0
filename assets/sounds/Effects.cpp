/*
 * Builds sound effects out of timed layers of noise, notes and speech. The catalogue renders all
 * layers as it is built, which is the only time the speaker is used. Each effect is then mixed in
 * three stages: its layers are balanced against each other and added up, the sum is trimmed, and
 * the result is brought to the effect's own level.
 */
#include "sounds/Effects.h"

#include "sounds/Foley.h"
#include "sounds/Instrument.h"

namespace sounds {
namespace {

struct Layer {
    double at;     // seconds
    // Only the differences within one effect matter, as `mix` sets the level of the sum
    // afterwards.
    double level;  // decibels against the other layers
    Clip clip;
};

struct Effect {
    std::string file;
    // The final level against full scale, unlike the level of a layer.
    double level;
    std::vector<Layer> layers;
};

// A render lasts attack plus decay, here 0.051 s. The short attack makes it a strike, and the high
// resonance gives it a pitch.
constexpr Rustle kTick{.hertz = 1900, .resonance = 9, .attack = 0.001, .decay = 0.05};
constexpr Rustle kKnock{.hertz = 620, .resonance = 14, .attack = 0.001, .decay = 0.11};
constexpr Rustle kSlide{.hertz = 3000, .resonance = 0.9, .attack = 0.08, .decay = 0.16};
constexpr Rustle kFlick{.hertz = 3800, .resonance = 1.2, .attack = 0.03, .decay = 0.08};
constexpr Rustle kSnap{.hertz = 2300, .resonance = 1.5, .attack = 0.001, .decay = 0.06};
constexpr Rustle kPat{.hertz = 330, .resonance = 2, .attack = 0.003, .decay = 0.12};
// Started at 0, it swells until 0.34 s, just before the layers at `kStampLands`, and is still
// dying away beneath them until 0.49 s.
constexpr Rustle kSwoop{.hertz = 1100, .resonance = 1, .attack = 0.34, .decay = 0.15};
constexpr Rustle kThud{.hertz = 140, .resonance = 4, .attack = 0.003, .decay = 0.35};

// The medal's stamp meets the page this long after its sound starts.
constexpr double kStampLands = 0.37;

// Tunes are in F, like the music that they are heard over.
std::vector<Effect> catalogue(Speaker& speaker) {
    // clang-format off
    return {
        {"click.mp3", -23, {
            {0, -4, kTick.render()},
            {0, 0, kKnock.render()}}},
        {"PlayingCards_DealFlip_01.mp3", -22, {
            {0, 0, kSlide.render()},
            {0.09, -2, kPat.render()}}},
        {"PlayingCards_DealFlip_03.mp3", -22, {
            {0, -2, kFlick.render()},
            {0.05, -1, kSnap.render()},
            {0.055, 0, kPat.render()}}},
        {"PlayingCards_Shuffle_02.mp3", -21, {
            {0, 0, Riffle{.card = kSnap, .cards = 22, .seconds = 0.5}.render()},
            {0.55, -3, Riffle{.card = kFlick, .cards = 14, .seconds = 0.22}.render()},
            {0.9, -3, kPat.render()},
            {1.02, -5, kPat.render(2)}}},
        {"win1.mp3", -18, {
            {0, 0, kVibraphone.play("C5 F5+A5 - -", 0.08)}}},
        {"win2.mp3", -17, {
            {0, 0, kVibraphone.play("F4 A4 C5 F5 A5+C6 - - - - -", 0.075)},
            {0.3, -5, kCelesta.play("F6 C6 F6 A6 - -", 0.075)}}},
        {"win3.mp3", -17, {
            {0, 0, kVibraphone.play("C5 F5+A5 - F5 A5+C6 - - -", 0.08)},
            {0.32, -6, kCelesta.play("F6 - -", 0.08)}}},
        {"Wrong.mp3", -18, {
            {0, 0, kMarimba.play("Bb3+Eb4 F#3+B3 -", 0.13)}}},
        {"combined.mp3", -17, {
            {0, -10, kSwoop.render()},
            {kStampLands, 0, kThud.render()},
            {kStampLands, -6, kKnock.render()},
            {kStampLands, -2, kPiano.play("F3+C4+G4+A4+D5", 0.9)},
            {kStampLands, -3, kCelesta.play(". F5 A5 C6 F6 - - -", 0.08)}}},
        {"Girl-Voice-uh-oh.mp3", -18, {
            {0, 0, speaker.say("en-us", "Uh, oh.")},
            {kStampLands, -5, kThud.render()}}},
        {"kids_congratulations.mp3", -17, {
            {0, 0, kVibraphone.play("C5 C5 C5 F5 - - C5 F5 A5+C6 - - - - - -", 0.1)},
            {0.3, -3, kPiano.play("F3+A3+C4 - - Bb3+D4+F4 - F3+C4+F4+A4 - - - - - -", 0.1)},
            {0.3, -7, kApplause.play("C4", 1.6)}}},
    };
    // clang-format on
}

// Rescales the layers' clips in place. How loud they were rendered hardly matters, since
// `setLevel` aims at an absolute level.
Clip mix(Effect& effect) {
    // Low enough that no layer's peaks keep it from reaching its level.
    constexpr double kMixingLevel = -40;
    Clip clip;
    for (Layer& layer : effect.layers) {
        // In click.mp3 the tick is aimed at -44 and the knock at -40, which keeps them 4 dB apart.
        layer.clip.setLevel(kMixingLevel + layer.level);
        clip.add(layer.clip, layer.at);
    }
    clip.trim();
    // The loudness of the sum depends on how the layers overlap, so it can be set only once they
    // are all in.
    clip.setLevel(effect.level);
    return clip;
}

}  // namespace

std::vector<Sound> makeEffects(Speaker& speaker) {
    std::vector<Sound> sounds;
    // The temporary catalogue lives until the loop ends, so `mix` can work on its clips without
    // copying them.
    for (Effect& effect : catalogue(speaker)) sounds.push_back({effect.file, mix(effect)});
    return sounds;
}

}  // namespace sounds
