/*
 * Measures the game's sounds after decoding them through SDL_mixer. The fixture opens a silent
 * device with a fixed format, so that each decoded file is a run of 16-bit samples with left and
 * right in turn. Small functions reduce such a run to decibels below full scale, and the tests
 * hold the effects against the level of the music.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Counts the samples of both channels, so a second is 88200 of them.
constexpr std::size_t kSecond = kRate * kChannels;
constexpr const char* kMusic = "smooth-jazz.mp3";

using Samples = std::span<const Sint16>;

std::vector<std::string> effectsAndVoices() {
    std::vector<std::string> names{"click",
                                   "PlayingCards_DealFlip_01",
                                   "PlayingCards_DealFlip_03",
                                   "PlayingCards_Shuffle_02",
                                   "win1",
                                   "win2",
                                   "win3",
                                   "Wrong",
                                   "combined",
                                   "Girl-Voice-uh-oh",
                                   "kids_congratulations"};
    // Six prefixes with seven calls make 42 voices, which with the 11 effects above give 53 files.
    for (const std::string prefix : {"e_", "s_", "c_", "i_", "tl_", "ceb_"}) {
        for (const char* call : {"player_win", "dealer_win", "push", "player_bust", "dealer_bust",
                                 "player_blackjack", "player_surrender"}) {
            names.push_back(prefix + call);
        }
    }
    for (std::string& name : names) name += ".mp3";
    return names;
}

double decibels(double amplitude) {
    // Full scale is 0 and half of it, 16384, about -6. Silence gives minus infinity, which fails
    // every check for a least level.
    return 20 * std::log10(amplitude / 32768);
}

double peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation happens in int, where -32768 has a positive counterpart. The samples must not
    // be empty, which callers assert beforehand.
    return decibels(std::max<int>(-lowest, highest));
}

double level(Samples samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    // The root of the mean square, which follows loudness better than a single peak does.
    return decibels(std::sqrt(energy / samples.size()));
}

/// The level of each twentieth of a second.
std::vector<double> levels(Samples samples) {
    // A window is 4410 samples. A shorter rest at the end is dropped, so a sound below that length
    // has no levels at all.
    constexpr std::size_t kWindow = kSecond / 20;
    std::vector<double> result;
    for (; samples.size() >= kWindow; samples = samples.subspan(kWindow)) {
        result.push_back(level(samples.first(kWindow)));
    }
    return result;
}

/// Hears the sounds through the decoder that the game plays them with.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // The override priority wins over a driver set in the environment, so the tests need no
        // sound card.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The final 0 permits no other format, which keeps the constants above true for the
        // decoded samples.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0), 0);
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<Sint16> decode(const std::string& file) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
            Mix_LoadWAV((support::assetFolder() + "/" + file).c_str()), Mix_FreeChunk);
        // A file that does not load becomes an empty sound, which the length assertions then
        // report.
        if (!chunk) return {};
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // `alen` counts bytes. The samples are copied here, before the chunk is freed on return.
        return {samples, samples + chunk->alen / sizeof(Sint16)};
    }
};

TEST_F(Sounds, EveryEffectIsShortStartsAtOnceAndStandsOverTheMusicWithoutClipping) {
    const std::vector<Sint16> music = decode(kMusic);
    ASSERT_FALSE(music.empty());
    const double musicLevel = level(music);

    for (const std::string& file : effectsAndVoices()) {
        SCOPED_TRACE(file);
        const std::vector<Sint16> sound = decode(file);
        // Must come first: front() and max() below need at least one full window.
        ASSERT_GT(sound.size(), kSecond / 20);
        EXPECT_LT(sound.size(), 4 * kSecond);
        EXPECT_LT(peak(sound), -3);
        EXPECT_GT(levels(sound).front(), -65);
        // Compares the loudest window with the average of the whole music, so a quiet lead-in or
        // fade does not count against an effect.
        EXPECT_GT(std::ranges::max(levels(sound)), musicLevel + 10);
    }
}

TEST_F(Sounds, TheMusicPlaysSoftlyForAMinuteOrMoreAndLoopsWithoutAGapOrAClick) {
    const std::vector<Sint16> music = decode(kMusic);
    ASSERT_GE(music.size(), 60 * kSecond);
    EXPECT_LT(peak(music), -12);
    EXPECT_GT(std::ranges::min(levels(music)), -60);

    // An encoder's delay or padding would leave silence at the seam, a cut tail a step.
    constexpr std::size_t kEdge = kSecond / 100;
    const Samples head = Samples(music).first(kEdge);
    const Samples tail = Samples(music).last(kEdge);
    EXPECT_GT(level(tail), -60);
    EXPECT_NEAR(level(head), level(tail), 6);
    for (int channel = 0; channel < kChannels; ++channel) {
        // Looks at the jump from the last sample to the first within one channel. At -50 decibels
        // a step of 103 passes and one of 104 fails.
        EXPECT_LT(decibels(std::abs(head[channel] - tail.last(kChannels)[channel])), -50);
    }
}

}  // namespace
