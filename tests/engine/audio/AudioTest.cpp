/*
 * Checks what the audio layer reports about music, effects and missing files, without listening to
 * any sound.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AudioTest : public support::EngineTest {
protected:
    AudioTest() {
        files().setAssetFolder(folder.path());
        // An empty file is enough, since these tests need the name to be found and nothing
        // decoded.
        Files::write(folder / "tune.mp3", "");
    }
};

TEST_F(AudioTest, LoopingMusicPlaysUntilStoppedEvenInSilence) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("tune.mp3", true);
    audio().pauseForegroundEffects();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioTest, ReportsWhatIsPlayedAndWhatIsMissing) {
    std::vector<std::string> played;
    audio().onPlay = [&](std::string_view name) { played.emplace_back(name); };
    audio().playEffect("tune.mp3");
    audio().playEffect("no-effect.mp3");
    audio().playBackgroundMusic("no-music.mp3", true);
    // The callback hears of a request even when its file is not there.
    EXPECT_THAT(played, ElementsAre("tune.mp3", "no-effect.mp3", "no-music.mp3"));
    EXPECT_THAT(files().missing(), ElementsAre("no-effect.mp3", "no-music.mp3"));
    // Music that was not found does not count as playing, although it was asked to loop.
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace engine
