/*
 * Plays small generated sounds through the real mixer and checks the exact sample values that come
 * out. The fixture points SDL at an output file and reads it back while the mixer is still
 * writing. Each sound holds one level, so the level heard tells what is in the mix and the run of
 * equal frames tells how long it lasts. Reading only moves forward, so checks must follow the
 * order of the sounds.
 */
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerDevice.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Frame = std::array<std::int16_t, 2>;

constexpr std::uint32_t kSoundFrames = 2000;

std::string words(std::initializer_list<std::uint32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), 4 * values.size()};
}

/// A 16-bit stereo WAV file that holds one level, so that a mix of such files is their sum.
std::string steadySound(std::uint32_t level) {
    // One word holds both channels: level 100 gives 100 << 16 | 100, which is 100 left and 100
    // right.
    std::string samples;
    for (std::uint32_t i = 0; i < kSoundFrames; ++i) samples += words({level << 16 | level});
    // The RIFF size counts what follows it: 36 header bytes plus 4 * 2000 of samples, 8036. Where
    // a word packs two fields the lower half comes first, so 2 << 16 | 1 is PCM, then two
    // channels.
    return "RIFF" + words({36 + 4 * kSoundFrames}) + "WAVEfmt " +
           words({16, 2 << 16 | 1, 44100, 4 * 44100, 16 << 16 | 4}) + "data" +
           words({4 * kSoundFrames}) + samples;
}

/// Listens through SDL's "disk" driver, which writes what it would play to a file.
class MixerDeviceTest : public support::EngineTest {
protected:
    MixerDeviceTest() {
        files().setAssetFolder(folder.path());
        Files::write(folder / "100.wav", steadySound(100));
        Files::write(folder / "2000.wav", steadySound(2000));
        // Must exist before output_ opens it for reading, as nothing has played yet.
        Files::write(folder / "out.raw", "");
        setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
        output_.open(folder / "out.raw", std::ios::binary);
    }
    // The environment outlasts the test, so later tests are put on the silent driver.
    ~MixerDeviceTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static void useDriver(const char* name) {
        // SDL picks its driver when audio is opened, so the name is set before the device is made.
        setenv("SDL_AUDIODRIVER", name, 1);
        audio().setDevice(makeMixerDevice());
    }

    /// Skips ahead to the next such frame.
    bool hears(Frame wanted) {
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (nextFrame() != wanted) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
        }
        return true;
    }

    /// For how many frames the next such sound lasts.
    std::uint32_t lengthOf(Frame wanted) {
        if (!hears(wanted)) return 0;
        std::uint32_t length = 1;
        while (nextFrame() == wanted) ++length;
        return length;
    }

private:
    Frame nextFrame() {
        Frame frame{};
        // At the end of what is written so far peek sets the end-of-file flag; clear() drops it so
        // that reading can go on when more arrives.
        for (; output_.peek() == EOF; output_.clear()) std::this_thread::sleep_for(1ms);
        output_.read(reinterpret_cast<char*>(frame.data()), sizeof frame);
        return frame;
    }

    std::ifstream output_;
};

TEST_F(MixerDeviceTest, DecodesAnEffectOnceAndHonoursItsOptions) {
    useDriver("disk");
    audio().playEffect("2000.wav");
    EXPECT_EQ(lengthOf({2000, 2000}), kSoundFrames);
    audio().playEffect("100.wav", {.pitch = 2, .pan = -1, .gain = 0.5f});
    // Double pitch halves 2000 frames to 1000, half gain turns 100 into 50, and pan -1 leaves the
    // right side silent.
    EXPECT_EQ(lengthOf({50, 0}), kSoundFrames / 2);

    // The next play still sounds as before because the decoded samples are kept.
    Files::write(folder / "2000.wav", "no longer a sound");
    audio().playEffect("2000.wav");
    EXPECT_EQ(lengthOf({2000, 2000}), kSoundFrames);
}

TEST_F(MixerDeviceTest, MusicPlaysOnWhileForegroundEffectsPauseAndEnd) {
    useDriver("disk");
    audio().playBackgroundMusic("100.wav", true);
    audio().playEffect("2000.wav", {.loop = true, .foreground = true});
    // Effect and music add up: 2000 + 100.
    ASSERT_TRUE(hears({2100, 2100}));
    audio().pauseForegroundEffects();
    ASSERT_TRUE(hears({100, 100}));
    audio().resumeForegroundEffects();
    ASSERT_TRUE(hears({2100, 2100}));
    audio().endForegroundEffects();
    ASSERT_TRUE(hears({100, 100}));
    audio().stopBackgroundMusic();
    ASSERT_TRUE(hears({0, 0}));
}

TEST_F(MixerDeviceTest, DamagedFilesAreSkipped) {
    Files::write(folder / "damaged.mp3", "ID3 and then nothing of use");
    useDriver("disk");
    audio().playEffect("damaged.mp3");
    audio().playBackgroundMusic("damaged.mp3", false);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("100.wav", false);
    EXPECT_EQ(lengthOf({100, 100}), kSoundFrames);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(MixerDeviceTest, WithoutASoundCardItPlaysSilently) {
    // The folder is absent, so even the disk driver, which does exist, cannot open its output.
    setenv("SDL_DISKAUDIOFILE", (folder / "absent/out.raw").c_str(), 1);
    for (const char* driver : {"no-such-driver", "disk"}) {
        useDriver(driver);
        audio().playEffect("100.wav");
        audio().playBackgroundMusic("100.wav", false);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << driver;
    }
}

}  // namespace
}  // namespace engine
