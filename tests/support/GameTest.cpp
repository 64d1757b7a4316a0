/*
 * Drives the game through one driver at a time and reads back what it shows. Queries filter the
 * driver's nodes through inSight, presses pick a node from that result and tap its centre, and
 * waits repeat a query until it holds. What cannot be found, or does not happen in time, ends in
 * giveUp, which throws with the visible contents. A launch must come first, because only quit
 * copes with having no driver.
 */
#include "support/GameTest.h"

#include <algorithm>

#include "engine/core/Viewport.h"
#include "engine/io/Files.h"
#include "state/Session.h"
#include "support/EngineTest.h"

namespace support {
namespace {

using drive::Shown;
using tavicard::Session;
using tavicard::Settings;

}  // namespace

GameTest::~GameTest() {
    quit();
}

// Checks for missing assets while the driver still exists. A second call finds no driver and does
// nothing, so each launch is checked once.
void GameTest::quit() {
    if (!driver_) return;
    EXPECT_THAT(engine::files().missing(), testing::IsEmpty());
    driver_.reset();
}

void GameTest::launch(engine::Size screen) {
    // Without this, the assignment below would build the new driver before destroying the old one,
    // and two games would overlap.
    quit();
    driver_ = std::make_unique<drive::Driver>(drive::Driver::Options{
        .dataFolder = folder.path(), .assetFolder = assetFolder(), .seed = seed, .size = screen});
}

// Launches twice: the first run provides a session to edit and save, the second starts from the
// saved data on the wanted screen.
void GameTest::launchAsRegular(const std::function<void()>& prepare, engine::Size screen) {
    launch();
    Settings& settings = Session::getInstance().settings;
    // The data folder outlives a launch, so a later call in the same test keeps the settings it
    // finds.
    if (settings.language == Settings::Language::Unset) {
        settings.language = Settings::Language::English;
        settings.voice_over = Settings::VoiceOver::English;
        settings.year_of_birth = 1990;
    }
    // Runs after the defaults, so that it can override them, and before the save.
    if (prepare) prepare();
    Session::getInstance().save();
    launch(screen);
}

void GameTest::launchToMenu(const std::function<void()>& prepare, engine::Size screen) {
    launchAsRegular(prepare, screen);
    waitForScene("MainScene");
}

void GameTest::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    constexpr double kGlance = 0.05;
    // The condition is tried before any waiting, so one that already holds costs no time.
    for (int glances = 0; !condition(); ++glances) {
        if (glances * kGlance > mostSeconds) giveUp("waited in vain");
        wait(kGlance);
    }
}

void GameTest::waitFor(std::string_view picture, double mostSeconds) {
    waitUntil([&] { return shows(picture); }, mostSeconds);
}

void GameTest::waitForScene(std::string_view className, double mostSeconds) {
    waitUntil([&] { return sceneName() == className; }, mostSeconds);
}

void GameTest::press(std::string_view picture) {
    const auto found = pictures(picture);
    const auto topmost = std::find_if(found.rbegin(), found.rend(), std::mem_fn(&Shown::button));
    if (topmost == found.rend()) giveUp("no button " + std::string(picture));
    driver_->tap(topmost->centre);
}

void GameTest::pressAndSettle(std::string_view picture) {
    press(picture);
    settle();
}

void GameTest::tapText(std::string_view text) {
    const auto all = inSight();
    const auto topmost = std::find_if(all.rbegin(), all.rend(), [text](const Shown& node) {
        return node.kind == Shown::Kind::Label && node.content == text;
    });
    if (topmost == all.rend()) giveUp("no label " + std::string(text));
    driver_->tap(topmost->centre);
}

void GameTest::leaveThroughAdvertisement() {
    waitFor("advertisement_title");
    settle();
    // press throws at once when the button is not enabled yet, so seeing its picture is not
    // enough.
    waitUntil([this] { return canPress("next_button"); });
    press("next_button");
    waitForScene("MainScene");
}

std::vector<Shown> GameTest::pictures(std::string_view picture) const {
    auto found = inSight();
    std::erase_if(found, [picture](const Shown& node) { return !node.isPicture(picture); });
    return found;
}

bool GameTest::canPress(std::string_view picture) const {
    return std::ranges::any_of(pictures(picture), &Shown::button);
}

bool GameTest::spins() const {
    return std::ranges::any_of(inSight(),
                               [](const Shown& node) { return node.content.starts_with("spin"); });
}

std::vector<std::string> GameTest::texts() const {
    std::vector<std::string> found;
    for (Shown& node : inSight())
        if (node.kind == Shown::Kind::Label) found.push_back(std::move(node.content));
    return found;
}

bool GameTest::showsText(std::string_view part) const {
    return std::ranges::any_of(
        texts(), [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::string GameTest::textStartingWith(std::string_view start) const {
    for (const std::string& text : texts())
        if (text.starts_with(start)) return text;
    giveUp("no label " + std::string(start));
}

std::vector<Shown> GameTest::inSight() const {
    auto all = driver_->shown();
    std::erase_if(all, [](const Shown& node) {
        // The centre decides because taps land there: a node that is partly off the screen counts
        // while its centre is inside.
        return node.opacity == 0 || !engine::visibleRect().contains(node.centre);
    });
    return all;
}

void GameTest::giveUp(const std::string& why) const {
    std::string report = why + "; " + sceneName() + " shows:";
    for (const Shown& node : inSight()) report += " [" + node.content + "]";
    throw std::runtime_error(report);
}

}  // namespace support
