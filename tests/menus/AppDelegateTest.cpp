/*
 * Launches the application, then plays the system's background and foreground calls and a second
 * launch against it. Scene names show whether frames ran, since the start scene moves on by itself
 * when time passes. An audio device that records its commands shows what reached the effects,
 * while the music is asked for directly.
 */
#include "engine/audio/Audio.h"
#include "menus/MenuTest.h"

namespace tavicard {
namespace {

using AppDelegateTest = MenuTest;
using Command = engine::AudioDevice::Command;

/// Notes what happens to the effects that follow the application.
struct ListeningDevice : engine::AudioDevice {
    // Holds a reference, so the test's vector has to live as long as the device.
    explicit ListeningDevice(std::vector<Command>& commands) : commands(commands) {}
    void controlForegroundEffects(Command command) override { commands.push_back(command); }
    std::vector<Command>& commands;
};

TEST_F(AppDelegateTest, FitsTheDesignToTheScreenWithoutBorders) {
    launch(support::kSquatScreen);
    EXPECT_EQ(sceneName(), "StartScene");
    // The design keeps its 640 x 1136 size and fills the width. On this screen 853.33 of the
    // height stays visible, and the other 282.67 is cut off.
    EXPECT_EQ(engine::windowSize(), (Size{640, 1136}));
    EXPECT_NEAR(engine::visibleRect().size.width, 640, 0.01);
    EXPECT_NEAR(engine::visibleRect().size.height, 853.33, 0.01);
}

TEST_F(AppDelegateTest, TheBackgroundStopsTheFramesAndItsOwnEffectsButNotTheMusic) {
    std::vector<Command> commands;
    launch();
    engine::audio().setDevice(std::make_unique<ListeningDevice>(commands));
    engine::audio().playBackgroundMusic("smooth-jazz.mp3", true);
    AppDelegate& application = driver().launch().application();

    application.applicationDidEnterBackground();
    wait(1);
    // A second passes here without a change of scene, while the same second after the return
    // reaches the language page.
    EXPECT_EQ(sceneName(), "StartScene");
    EXPECT_TRUE(engine::audio().isBackgroundMusicPlaying());
    application.applicationWillEnterForeground();
    wait(1);
    EXPECT_EQ(sceneName(), "LanguageScene");

    initApplication();
    EXPECT_THAT(commands, testing::ElementsAre(Command::Pause, Command::Resume, Command::End));
    quit();  // The device must not outlive its list.
}

TEST_F(AppDelegateTest, LaunchingAgainKeepsTheViewAndStartsAnew) {
    launchWithVideo();
    const engine::View* view = engine::director().view();
    EXPECT_TRUE(driver().launch().application().applicationDidFinishLaunching());
    wait(0.1);
    EXPECT_EQ(engine::director().view(), view);
    EXPECT_EQ(sceneName(), "StartScene");
}

}  // namespace
}  // namespace tavicard
