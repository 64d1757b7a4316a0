#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "support/TempFolder.h"

namespace support {

inline constexpr engine::Size kSquatScreen{768, 1024};
inline constexpr engine::Size kUsualScreen{640, 1136};
inline constexpr engine::Size kTallScreen{540, 1170};

/// Plays the real game through the driver, on an empty data folder with a fixed seed. The test
/// fails if an asset was ever missing.
///
/// A picture is named without ".png", and may be without its language prefix and its "_off".
/// Whatever cannot be done as asked throws, with what the screen showed instead.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Starts the game, ending any that runs. The data folder stays.
    void launch(engine::Size screen = kUsualScreen);
    /// Starts it for an English-speaking adult who is past the first run. `prepare` may change the
    /// session beforehand, as an earlier launch would have left it.
    void launchAsRegular(const std::function<void()>& prepare = {},
                         engine::Size screen = kUsualScreen);
    /// The same, and waits for the main menu.
    void launchToMenu(const std::function<void()>& prepare = {},
                      engine::Size screen = kUsualScreen);
    void quit();

    drive::Driver& driver() { return *driver_; }
    server::ScoreStore& scoreStore() { return driver_->launch().embeddedServer()->store(); }

    void wait(double seconds) { driver_->wait(seconds); }
    /// Long enough for a popup to open or close.
    void settle() { wait(0.6); }
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    void waitFor(std::string_view picture, double mostSeconds = 30);
    void waitForScene(std::string_view className, double mostSeconds = 30);

    /// Taps the topmost enabled button with that picture.
    void press(std::string_view picture);
    void pressAndSettle(std::string_view picture);
    /// Taps the topmost label with exactly that text.
    void tapText(std::string_view text);
    /// From the end of a run to the main menu.
    void leaveThroughAdvertisement();

    /// These see only what is on the screen and not fully transparent.
    std::vector<drive::Shown> pictures(std::string_view picture) const;
    bool shows(std::string_view picture) const { return !pictures(picture).empty(); }
    bool canPress(std::string_view picture) const;
    /// Whether a yellow spinner turns.
    bool spins() const;
    std::vector<std::string> texts() const;
    /// Whether a label contains it.
    bool showsText(std::string_view part) const;
    /// The text of the first label that starts so.
    std::string textStartingWith(std::string_view start) const;
    std::string sceneName() const { return driver_->sceneName(); }

    TempFolder folder;
    std::uint32_t seed = 1;

private:
    std::vector<drive::Shown> inSight() const;
    [[noreturn]] void giveUp(const std::string& why) const;

    std::unique_ptr<drive::Driver> driver_;
};

}  // namespace support
