/*
 * Checks which sounds AudioManager and MediaPlayer let through, judged by the names that reach the
 * engine's onPlay hook. The fixture makes its own folder the asset folder and appends each name to
 * a list, so the tests compare what was played and in what order. The switches in the settings
 * decide whether a request gets as far as the hook.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "state/AudioManager.h"
#include "state/MediaPlayer.h"
#include "state/Session.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMusic = "smooth-jazz.mp3";

class AudioTest : public support::EngineTest {
protected:
    AudioTest() {
        engine::files().setAssetFolder(folder.path());
        engine::Files::write(folder / kMusic, "");
        engine::audio().onPlay = [this](std::string_view name) { played.emplace_back(name); };
    }

    std::vector<std::string> played;
};

TEST_F(AudioTest, MusicPlaysOnUntilItIsStopped) {
    AudioManager& audio = AudioManager::getInstance();
    audio.playBackgroundMusic(kMusic, false);
    audio.playBackgroundMusic("other.mp3", true);
    AudioManager::playMusicIfOn();
    EXPECT_THAT(played, ElementsAre(kMusic));

    audio.stopBackgroundMusic();
    AudioManager::playMusicIfOn();
    EXPECT_THAT(played, ElementsAre(kMusic, kMusic));
}

TEST_F(AudioTest, EachSwitchSilencesItsOwnKindOfSound) {
    Settings& settings = Session::getInstance().settings;
    // The first round allows only effects and the second only music, so the click is listed first
    // although each round asks for the music first.
    for (const bool effects : {true, false}) {
        settings.sound_effect_on = effects;
        settings.background_music_on = !effects;
        AudioManager::playMusicIfOn();
        AudioManager::playClick();
    }
    EXPECT_THAT(played, ElementsAre("click.mp3", kMusic));
}

TEST_F(AudioTest, MediaPlayerResumesTheMusicThatItLastStarted) {
    MediaPlayer& player = MediaPlayer::getInstance();
    player.resume();
    EXPECT_THAT(played, IsEmpty());

    player.playBackgroundMusic(kMusic);
    player.suspend();
    EXPECT_FALSE(engine::audio().isBackgroundMusicPlaying());

    // With music off, other.mp3 is neither played nor remembered, so the last resume still brings
    // back the first track.
    Settings::getInstance().background_music_on = false;
    player.playBackgroundMusic("other.mp3");
    player.resume();
    player.playAudio("win1.mp3");

    // Assigning whole settings also puts the music switch back to its default, on.
    Settings::getInstance() = {.sound_effect_on = false};
    player.playAudio("win2.mp3");
    player.resume();
    EXPECT_THAT(played, ElementsAre(kMusic, "win1.mp3", kMusic));
}

}  // namespace
}  // namespace tavicard
