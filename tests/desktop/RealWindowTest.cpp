#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Geometry.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavicard {
namespace {

using namespace testing;
using engine::Vec2;
using support::Process;

// The system's OpenGL driver leaks, and is unloaded before the leak checker could be told to excuse
// it by name. So the checked build draws without it, and our own leaks still fail the test.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* kForSanitizer =
    "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
    "LSAN_OPTIONS=suppressions='" SYSTEM_LEAKS "'";
#else
constexpr const char* kForSanitizer = "";
#endif

// In design pixels.
constexpr Vec2 kNextButton{320, 180};
constexpr Vec2 kYesButton{274, 180};
constexpr Vec2 kTableButton{320, 414};

/// The real program under an X server of its own. The screen is just as large as the window, which
/// shows the design at half size. Its diagnostics tell when it is ready for the next click.
class RealWindow : public Test {
protected:
    ~RealWindow() override { server.stopWith(SIGTERM); }

    Process startGame() {
        return Process(fmt::format(
            "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:{} SDL_AUDIODRIVER=dummy {} '{}' "
            "--verbose --size 320x568 --data-dir '{}'",
            display, kForSanitizer, GAME_PROGRAM, folder.path()));
    }

    void xdotool(const std::string& commands) {
        ASSERT_THAT(Process(fmt::format("env DISPLAY=:{} xdotool {}", display, commands)).finish(),
                    Pair(0, ""));
    }

    void click(Vec2 at) {
        xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", at.x / 2, (1136 - at.y) / 2));
    }

    support::TempFolder folder;
    Process server{"Xvfb -displayfd 1 -screen 0 320x568x24 -noreset -nolisten tcp 2>/dev/null"};
    std::string display = server.readLine();
};

TEST_F(RealWindow, PlaysFromTheFirstRunIntoAModeAndQuits) {
    Process first = startGame();
    first.skipTo("popup: LanguageLayer");
    click(kNextButton);
    first.skipTo("popup: AgeScreenPopup");
    click(kNextButton);
    first.skipTo("scene: MainScene");
    click(kTableButton);
    first.skipTo("scene: Game");
    EXPECT_THAT(first.stopWith(SIGTERM), Pair(0, _));

    Process second = startGame();
    second.skipTo("scene: MainScene");
    xdotool("key Escape");
    second.skipTo("popup: PopupSprite");
    click(kYesButton);
    second.skipTo("scene: ThankYouScene");
    click(kNextButton);
    EXPECT_THAT(second.finish(), Pair(0, _));
}

}  // namespace
}  // namespace tavicard
