/*
 * Plays the game with random but repeatable input until a Fault turns up or the actions run out.
 * For each action act() notes the current place, chooses, performs and checks, and mostly lets one
 * frame pass. The place matters twice: entering a screen draws a temper, which decides between
 * playing properly and acting at random, and presses are counted per place, so that rarely pressed
 * buttons get their turn. A trail of recent actions is kept for the report of a Fault.
 */
#include "stress/Monkey.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "bridge/PaymentManager.h"
#include "engine/core/Viewport.h"
#include "engine/scene/Director.h"
#include "modes/ModeScreen.h"
#include "state/Session.h"
#include "table/BlackjackTable.h"

namespace stress {
namespace {

using namespace tavicard;
using engine::director;

// The trail keeps this many actions, the oldest dropping out first.
constexpr std::size_t kTrailLength = 25;

constexpr std::array kOddTexts{"",         "   ",           "Ann",          "张伟 😀",
                               "%s%n%d{}", "\"\\\n\t'; --", "\xff\xc0\x80", "../../etc"};

bool isInMode() {
    return dynamic_cast<ModeScreen*>(&screen()) != nullptr;
}

/// The start of the name of the button that the chart advises; empty when there is no decision.
std::string advice() {
    const auto* table = childOf<BlackjackTable>(screen());
    // The chart is asked only on the player's turn at a table; elsewhere the advice is empty.
    if (!table || !table->round().isPlayersTurn()) return {};
    const Round& round = table->round();
    constexpr std::array kButtons{
        std::pair{poker::Strategy::Hit, "hit_"}, std::pair{poker::Strategy::Stand, "stand_"},
        std::pair{poker::Strategy::Double, "double_"}, std::pair{poker::Strategy::Split, "split_"},
        std::pair{poker::Strategy::Surrender, "surrender_"}};
    // The chart is told whether a split is allowed now, so that it does not advise one that the
    // round refuses.
    const auto best = poker::Poker::getBlackjackStrategy(round.banker, round.currentCards(),
                                                         round.allows(poker::Strategy::Split));
    for (const auto& [strategy, button] : kButtons)
        if (strategy == best) return button;
    return {};
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, engine::Size screen, Report& report)
    : report_(report), game_(seed, screen, report) {}

void Monkey::play(int actionCount) {
    try {
        for (int done = 0; done < actionCount; ++done) act();
        // The way home is inside the try block, so a Fault on it is described like the others.
        game_.goHome();
    } catch (const Fault& fault) {
        throw Fault(fault.what() + describe());
    }
}

Monkey::Action Monkey::chooseAction() {
    using M = Monkey;
    // The weights add up to 993, so each is roughly the share in a thousand. They can be changed
    // freely, since the total is computed below.
    static constexpr Action kActions[] = {
        {"button", 380, &M::pressButton},
        {"double tap", 60, &M::doubleTap},
        {"tap", 80, &M::tapAnywhere},
        {"drag", 50, &M::drag},
        {"wheel", 30, &M::turnWheel},
        {"key", 15, &M::pressKey},
        {"text", 30, &M::type},
        {"short wait", 240, &M::waitBriefly},
        {"long wait", 10, &M::waitLong},
        {"idle", 4, &M::leaveIdle},
        {"draw", 3, &M::draw},
        {"network", 20, &M::changeNetwork},
        {"host", 60, &M::answerAsHost},
        {"relaunch", 1, &M::relaunch},
        {"way home", 10, &M::goHome},
    };
    // A diligent monkey in a mode plays on 19 times out of 20; the remaining draw goes through the
    // table. The weight 0 is never used, as this action is not drawn by lot.
    if (temper_ == Temper::Diligent && isInMode() && !dice_.oneIn(20))
        return {"play on", 0, &M::playOn};
    std::size_t total = 0;
    for (const Action& action : kActions) total += action.weight;
    const Action* action = kActions;
    // Walks through the weights until the lot falls within one. A lot of 450 loses 380 and then
    // 60, and the 10 left is below 80, so it is a tap. The lot is below the total, so the walk
    // ends inside the table.
    for (std::size_t lot = dice_.below(total); lot >= action->weight; ++action)
        lot -= action->weight;
    return *action;
}

void Monkey::act() {
    // An ended game has to be launched again before the screen is looked at.
    if (director().hasEnded()) game_.relaunch();
    // Comes before the choice, because it may draw a new temper.
    noteWhereItIs();
    const Action action = chooseAction();
    // Recorded before it is performed, so that a Fault names the action that raised it.
    // someButton() and answerAsHost() add their details to this last entry.
    trail_.push_back(place_ + ": " + action.name);
    if (trail_.size() > kTrailLength) trail_.pop_front();
    (this->*action.perform)();
    game_.check();
    // Now and then the next action comes within the same frame.
    if (!dice_.oneIn(8)) game_.step(drive::Driver::kFrameSeconds);
    // Reached only when the action and its check raised no Fault.
    ++report_.done[action.name];
    ++report_.done["actions"];
}

void Monkey::noteWhereItIs() {
    const auto open = modals();
    std::string place = screen().className();
    // The place begins with the screen's class name, so popups that open or close do not change
    // the temper.
    if (!place_.starts_with(place)) {
        ++report_.reached[place];
        temper_ = dice_.oneIn(2) ? Temper::Diligent : Temper::Wild;
    }
    for (const engine::Node* modal : open) place += " " + modal->className();
    // Counts the topmost modal when the set of open modals changes, not on each action while it
    // stays open.
    if (place != place_ && !open.empty()) ++report_.reached[open.back()->className()];
    place_ = std::move(place);
}

std::string Monkey::describe() const {
    std::string text = "\nin " + screen().className();
    for (const engine::Node* modal : modals())
        text += fmt::format(" {}#{}", modal->className(), modal->tag());
    text += "\nwith the buttons";
    for (const Target& target : targets()) text += " " + target.picture;
    return fmt::format("{}\nafter\n  {}", text, fmt::join(trail_, "\n  "));
}

engine::Vec2 Monkey::anywhere() {
    const engine::Rect area = engine::visibleRect();
    return {dice_.between(area.left(), area.right()), dice_.between(area.bottom(), area.top())};
}

// Of two, the one that it has pressed less often here.
engine::Vec2 Monkey::someButton() {
    const auto all = targets();
    if (all.empty()) return anywhere();
    // The key joins the place with the picture, so the same button counts anew under each popup. A
    // button not seen before starts at 0.
    const auto presses = [this](const Target& target) -> long& {
        return presses_[place_ + target.picture];
    };
    // Draws two buttons, possibly the same one twice, and takes the less pressed; on a tie the
    // first wins.
    const Target chosen = std::ranges::min({dice_.pick(all), dice_.pick(all)}, {}, presses);
    ++presses(chosen);
    trail_.back() += " " + chosen.picture;
    return chosen.centre;
}

std::string Monkey::someText() {
    // Half the texts are coupons, one in sixteen is 700 letters long, and the rest come from the
    // odd ones.
    if (dice_.oneIn(2)) return game_.newCoupon();
    return dice_.oneIn(8) ? std::string(700, 'W') : dice_.pick(kOddTexts);
}

void Monkey::pressButton() {
    game_.tap(someButton());
    if (dice_.oneIn(2)) game_.wait(0.52);
}

void Monkey::doubleTap() {
    const engine::Vec2 point = someButton();
    game_.tap(point);
    game_.wait(dice_.pick(std::array{0.0, 0.02, 0.15}));
    // The second tap lands on the same point even if the first one has changed what lies there.
    game_.tap(point);
}

// It may end where it began, so that the game goes on under a finger that rests on a button.
void Monkey::drag() {
    engine::Input& input = director().input();
    const engine::Vec2 from = dice_.oneIn(2) ? someButton() : anywhere();
    const engine::Vec2 to = dice_.oneIn(3) ? from : anywhere();
    const double pace = dice_.between(0.01F, 0.25F);
    input.touchBegan(from);
    // The finger moves to 20, 60 and 100 per cent of the way, with a step of the game after each
    // move. A drag from 100 to 200 passes through 120, 160 and 200.
    for (const float share : {0.2F, 0.6F, 1.F}) {
        input.touchMoved(from + (to - from) * share);
        game_.step(pace);
    }
    // The host may answer while the finger is still down.
    if (dice_.oneIn(8)) answerAsHost();
    dice_.oneIn(10) ? input.touchCancelled() : input.touchEnded(to);
}

void Monkey::turnWheel() {
    const engine::Vec2 point = anywhere();
    director().input().wheel(point, dice_.between(-20, 20));
}

void Monkey::pressKey() {
    using enum engine::KeyCode;
    // Back is listed three times and so comes up in three draws of five.
    director().input().keyReleased(dice_.pick(std::array{Back, Back, Back, Enter, Backspace}));
}

void Monkey::type() {
    director().input().textEntered(someText());
    // One text in four stays without Enter, so the next action meets an unfinished entry.
    if (!dice_.oneIn(4)) director().input().keyReleased(engine::KeyCode::Enter);
}

// Long enough for the timed offers, and for a decision's time to run out.
void Monkey::leaveIdle() {
    // The whole time passes in a single step; the longest is about eight days.
    game_.step(dice_.pick(std::array{100.0, 1'000.0, 700'000.0}));
}

void Monkey::draw() {
    director().draw();
}

void Monkey::changeNetwork() {
    // kMoodCount must match the number of moods, or the cast would miss some or leave the
    // enumeration.
    game_.network = static_cast<FickleNetwork::Mood>(dice_.below(FickleNetwork::kMoodCount));
}

void Monkey::answerAsHost() {
    const PaymentManager& platform = PaymentManager::getInstance();
    // Gives the product values 4 to 14.
    const auto product = static_cast<PaymentType>(4 + dice_.below(11));
    const bool success = dice_.oneIn(2);
    // The answers capture by reference and run only when chosen. Product and success stay the same
    // over repeats, while the text is drawn afresh each time.
    const std::pair<const char*, std::function<void()>> answers[] = {
        {"purchase",
         [&] {
             // A store says nothing before the main menu has set it up.
             if (!Session::getInstance().mainSceneShown) return;
             // Noted before process(), because the payment event would otherwise count as a
             // purchase that nobody ordered.
             game_.ledger.noteStoreAnswer(product, success);
             platform.process(product, success);
         }},
        {"reward",
         [&] {
             // The ledger accepts a reward popup only if the reward was noted before the audit
             // that finds it.
             game_.ledger.noteReward();
             platform.onRewardReceived();
         }},
        {"text", [&] { platform.onTextReceived(someText()); }},
        {"log-in", [&] { platform.onFacebookLoggedIn(success); }},
        {"banner", [&] { platform.processBanner(); }},
        {"video loaded", [&] { platform.onRewardedVideoReceived(); }},
        {"video closed", [&] { platform.onRewardedVideoFinished(); }},
        {"interstitial closed", [&] { platform.onInterstitialFinished(); }},
    };
    const auto [name, answer] = dice_.pick(answers);
    do {
        trail_.back() += std::string(" ") + name;
        answer();
        // Checked after each answer, not once after the loop, so that every repeat is settled
        // before the next one comes.
        game_.check();
    } while (dice_.oneIn(3));
}

// Answers whatever the mode asks, mostly well at a table, and never leaves it early.
void Monkey::playOn() {
    auto choices = targets();
    // Advice is used only when no modal covers the table, and one time in eight it is ignored so
    // that poor play is covered too.
    const std::string advised = modals().empty() && !dice_.oneIn(8) ? advice() : "";
    std::erase_if(choices, [&advised](const Target& target) {
        // Buttons with these names are left out, whatever the advice says.
        constexpr std::array kDistractions{"pull_", "push_", "exit_", "restart_", "info_"};
        return !target.is(advised) ||
               std::ranges::any_of(kDistractions, [&](auto name) { return target.is(name); });
    });
    if (!choices.empty()) game_.tap(dice_.pick(choices).centre);
    // With nothing to press it waits three times as long for the mode to move on.
    game_.wait(choices.empty() ? 1.56 : 0.52);
    // Turning wild ends the diligent play at this table; the temper is drawn again on the next
    // screen.
    if (screen().className() == "Game" && dice_.oneIn(60)) temper_ = Temper::Wild;
}

}  // namespace stress
