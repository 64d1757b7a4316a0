/*
 * Keeps one game installation going over many launches, and moves its clock and its frames by
 * hand. The folder, the dice, the ledger and the time outlive a launch, while the driver is built
 * anew each time. Taps and waits both end in `check()`, so a fault is thrown close to the action
 * that caused it.
 */
#include "stress/Playground.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "state/Session.h"
#include "stress/WayOut.h"
#include "support/EngineTest.h"

namespace stress {
namespace {

using tavicard::Session;
using Language = tavicard::Settings::Language;

constexpr double kFirstLaunchTime = 1'800'000'000;
constexpr double kLongFrameSeconds = 0.26;
// Three tries at a download that has stalled, and then some.
constexpr double kLongestWayHomeSeconds = 400;

constexpr std::array kLanguages{Language::English, Language::SimplifiedChinese,
                                Language::TraditionalChinese};
constexpr std::array<std::int64_t, 4> kSavings{10'000, 40, 3'000'000, 900'000'000'000'000};

}  // namespace

// The first launch exists only to store the language and the savings, which the second one then
// loads. Seed 5 gives 5 % 3 = 2, Traditional Chinese, and 5 % 4 = 1, 40 chips; twelve seeds in a
// row cover every pair.
Playground::Playground(std::uint32_t seed, engine::Size screen, Report& report)
    : dice(seed),
      ledger(report.entries),
      report_(report),
      screen_(screen),
      time_(kFirstLaunchTime) {
    launch();
    Session& session = Session::getInstance();
    session.settings.language = kLanguages[seed % kLanguages.size()];
    session.player.balance = kSavings[seed % kSavings.size()];
    session.save();
    relaunch();
}

Playground::~Playground() {
    quit();
}

void Playground::launch() {
    engine::http().setTransport(std::make_unique<FickleNetwork>(network, dice, ledger));
    driver_ = std::make_unique<drive::Driver>(
        drive::Driver::Options{.dataFolder = folder_.path(),
                               .assetFolder = support::assetFolder(),
                               .seed = dice.roll(),
                               .size = screen_,
                               .startTime = time_});
    ++report_.done["launches"];
}

void Playground::quit() {
    // Read before the driver goes, because the next launch starts its clock from here.
    time_ = engine::now();
    ledger.close();
    driver_.reset();
}

void Playground::relaunch() {
    quit();
    launch();
    ledger.open();
}

void Playground::tap(engine::Vec2 point) {
    engine::director().input().touchBegan(point);
    engine::director().input().touchEnded(point);
    check();
}

void Playground::step(double seconds) {
    // The first audit covers what the network brought in, the second what the frame did with it.
    engine::http().finish();
    check();
    engine::Clock::getInstance().advance(seconds);
    engine::director().step(seconds);
    driver_->takeSounds();
    ++report_.done["frames"];
    check();
}

void Playground::wait(double seconds) {
    // The last frame takes the remainder: 0.6 seconds become frames of 0.26, 0.26 and 0.08.
    for (; seconds > 0; seconds -= kLongFrameSeconds) step(std::min(seconds, kLongFrameSeconds));
}

void Playground::check() {
    ledger.audit();
    const auto& missing = engine::files().missing();
    if (!missing.empty()) throw Fault("missing asset " + *missing.begin());
}

void Playground::goHome() {
    // The network stays healthy after the return, until a caller changes its mood.
    network = FickleNetwork::Mood::Healthy;
    const double start = engine::now();
    while (!way_out::isHome()) {
        // A relaunch counts as the way home, and the main menu is not waited for.
        if (way_out::isMeantToBeTheEnd()) return relaunch();
        if (engine::now() - start > kLongestWayHomeSeconds) throw Fault("no way out");
        if (const auto target = way_out::nextPress()) tap(target->centre);
        wait(0.6);
    }
}

std::string Playground::newCoupon() {
    std::string code = "gift" + std::to_string(dice.below(50));
    driver_->launch().embeddedServer()->store().addCoupon(code, 1 + dice.below(2'000'000));
    return code;
}

}  // namespace stress
