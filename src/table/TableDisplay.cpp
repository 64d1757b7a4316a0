/*
 * Draws a `Round` that it only reads. `update` gives new pictures to two fixed rows of sprites,
 * then moves the bubbles and the hand number to match. In `Score` it fades the cards and bubbles
 * instead of changing the pictures, and `prepareDeal` undoes that, so it belongs before the next
 * deal. `showResult` runs apart from this, on a banner of its own.
 */
#include "table/TableDisplay.h"

#include <algorithm>

#include <fmt/core.h>

#include "modes/CardPictures.h"
#include "state/AudioManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using namespace actions;
using poker::Poker;

constexpr int kLastSlot = std::tuple_size_v<CardSlots> - 1;
constexpr float kCardPitch = 50;

// From the side of the screen that a row starts at.
constexpr float kFirstCardInset = 104.375F;
constexpr float kBubbleInset = 188.75F;

constexpr float kPlayerRow = -57.5F;
constexpr float kBankerRow = 302.5F;
constexpr Vec2 kBannerPlace{0, 120};
constexpr Size kBanner{599, 148};

/// On a squat screen the banker's cards move down onto the bar, out of the way of the labels.
float bankerRow() {
    constexpr float kLabelsHeight = 145;
    // Takes the lower of the normal row and the place where a card's top edge just clears 145
    // units of labels.
    return std::min(kBankerRow, visibleArea().top() - kLabelsHeight - kCardSize.height / 2);
}

/// The bubble follows them only as far as the banner and the shoe's counter leave it room.
float bankerBubbleRow() {
    constexpr float kLowest = 265;
    // A row at 302.5 takes the bubble along; one at 250 leaves it at 265.
    return std::max(bankerRow(), kLowest);
}

struct Call {
    BlackjackHandResult result;
    const char* picture;
    const char* voice;
};

constexpr Call kCalls[] = {
    {BlackjackHandResult::PlayerWin, "player_win_result.png", "player_win.mp3"},
    {BlackjackHandResult::Blackjack, "blackjack_result.png", "player_blackjack.mp3"},
    {BlackjackHandResult::Push, "push_result.png", "push.mp3"},
    {BlackjackHandResult::DealerWin, "dealer_win_result.png", "dealer_win.mp3"},
    {BlackjackHandResult::PlayerBust, "player_bust_result.png", "player_bust.mp3"},
    {BlackjackHandResult::DealerBust, "dealer_bust_result.png", "dealer_bust.mp3"},
    {BlackjackHandResult::PlayerSurrender, "surrender_result.png", "player_surrender.mp3"},
};

const Call& callFor(BlackjackHandResult result) {
    const Call* found = std::ranges::find(kCalls, result, &Call::result);
    return found == std::end(kCalls) ? kCalls[0] : *found;
}

std::string frameOf(int slot) {
    if (slot == kEmptySlot) return "transparent.png";
    return slot == kFaceDown ? kCardBack : cardFace(slot);
}

auto addCards(Widget& screen, Vec2 leftmost) {
    std::array<Sprite*, kLastSlot + 1> row{};
    for (Sprite*& card : row) {
        card = screen.addScaledSprite(kCardBack, kCardSize, leftmost);
        leftmost.x += kCardPitch;
    }
    return row;
}

void show(const auto& row, const CardSlots& slots) {
    // Every slot is set, the empty ones to a transparent picture, so no card of an earlier hand
    // stays behind.
    for (std::size_t i = 0; i < slots.size(); ++i) row[i]->setSpriteFrame(frameOf(slots[i]));
}

/// A bubble whose picture is lost stays blank, and the table plays on.
template <class Bubble>
Bubble* addBubble(Widget& screen) {
    const auto bubble = Bubble::create();
    return screen.addChild(bubble ? bubble : std::make_shared<Bubble>(), {}, 2);
}

/// How far a row reaches beyond its first card.
float spread(const poker::Cards& hand, int leastCards) {
    // An empty hand gives -1, which is raised to `leastCards` - 1: with 2 that is one overlap, or
    // 50 units. The last slot is the upper end, since further cards have no sprite.
    const int overlaps = std::clamp(static_cast<int>(hand.size()) - 1, leastCards - 1, kLastSlot);
    return kCardPitch * static_cast<float>(overlaps);
}

}  // namespace

TableDisplay::TableDisplay(Widget& screen, const Round& round, bool pointDisplay)
    : round_(round), pointDisplay_(pointDisplay) {
    const Rect area = visibleArea();
    // The row is laid from left to right, so its start is moved back until the last slot lies
    // 104.375 from the right edge.
    playerCards_ =
        addCards(screen, {area.right() - kFirstCardInset - kLastSlot * kCardPitch, kPlayerRow});
    bankerCards_ = addCards(screen, {area.left() + kFirstCardInset, bankerRow()});
    handIndicator_ = screen.addLabel("",
                                     {.font = kDisplayFont,
                                      .size = 42,
                                      .box = {area.size.width, 42},
                                      .align = Align::Left,
                                      .color = kYellow},
                                     {20, 36}, 2);
    playerDialog_ = addBubble<PlayerDialog>(screen);
    bankerDialog_ = addBubble<BankerDialog>(screen);
    hideBubbles();
    const Size banner{std::min(kBanner.width, area.size.width), kBanner.height};
    banner_ = screen.addScaledSprite(translated(kCalls[0].picture), banner, kBannerPlace, 2);
    banner_->setOpacity(0);
}

void TableDisplay::update() {
    if (round_.state == RoundState::Score) {
        // The sprites keep their last pictures while they fade for 1 second. Another call would
        // start a second fade, but the machine sends just one refresh in this state.
        for (Node* node : cardsAndBubbles()) node->runAction(easeIn(fadeOut(1), 10));
    } else {
        show(playerCards_, playerSlots(round_));
        show(bankerCards_, bankerSlots(round_));
    }
    updateHandIndicator();
    updateDialogs();
}

void TableDisplay::hideBubbles() {
    playerDialog_->setVisible(false);
    bankerDialog_->setVisible(false);
}

void TableDisplay::prepareDeal() {
    for (const CardRow& row : {playerCards_, bankerCards_})
        for (Sprite* card : row) card->setRotation(randomTilt());
    // The fade from `update` must have ended by now, as a running one would lower the opacity
    // again.
    for (Node* node : cardsAndBubbles()) node->setOpacity(255);
    bankerDialog_->clear();
}

void TableDisplay::showBankerPoints() {
    bankerDialog_->setVisible(pointDisplay_);
    bankerDialog_->setPoint(Poker::getBestBlackjackPoint(round_.banker));
}

// `displayHand` must name a hand here; unlike `updateDialogs`, this does not check for `kNoHand`.
void TableDisplay::showPlayerPoints() {
    playerDialog_->setVisible(pointDisplay_);
    setPlayerPoints(true);
}

void TableDisplay::showResult(BlackjackHandResult result) {
    const Call& call = callFor(result);
    AudioManager::getInstance().playEffect(
        Utils::translateVoiceOver(call.voice, Session::getInstance().settings.voice_over));

    banner_->setSpriteFrame(translated(call.picture));
    // Half a banner beyond the edge hides it fully. The same offset, subtracted, takes it out on
    // the left.
    const Vec2 offScreen{visibleArea().right() + banner_->contentSize().width / 2, 0};
    // A sweep still under way would pull at the same position and opacity.
    banner_->stopAllActions();
    banner_->setOpacity(0);
    banner_->setPosition(kBannerPlace + offScreen);
    // This takes 2.5 seconds in all: 1 to come in, 0.5 at rest and 1 to leave.
    banner_->runAction(sequence({
        spawn({fadeIn(0.5), easeOut(moveTo(1, kBannerPlace), 5)}),
        delay(0.5),
        spawn({easeIn(fadeOut(1), 10), easeIn(moveTo(1, kBannerPlace - offScreen), 5)}),
    }));
}

void TableDisplay::updateDialogs() {
    // Once the last hand is paid there is none to show, and the bubbles stay where they are.
    if (round_.displayHand() == Round::kNoHand) return;
    setPlayerPoints(false);
    const float reach =
        visibleArea().right() - kBubbleInset - playerDialog_->contentSize().width / 2;
    // Each card beyond the least count moves the player's bubble 50 to the left and the banker's
    // 50 to the right, until the last slot is reached.
    playerDialog_->setPosition(
        {reach - spread(round_.hands[round_.displayHand()].cards, 2), kPlayerRow});
    bankerDialog_->setPosition({spread(round_.banker, 1) - reach, bankerBubbleRow()});
}

void TableDisplay::updateHandIndicator() {
    if (round_.displayHand() == Round::kNoHand) return;
    handIndicator_->setVisible(round_.handCount() > 1);
    // The index counts from 0, so the second of two hands reads "2/2".
    handIndicator_->setString(fmt::format("{}/{}", round_.displayHand() + 1, round_.handCount()));
}

void TableDisplay::setPlayerPoints(bool animate) {
    int soft = 0, hard = 0;
    Poker::getBlackjackPoint(round_.hands[round_.displayHand()].cards, &soft, &hard);
    playerDialog_->setPoint(soft, hard, animate);
}

std::vector<Node*> TableDisplay::cardsAndBubbles() const {
    std::vector<Node*> nodes{playerDialog_, bankerDialog_};
    nodes.insert(nodes.end(), playerCards_.begin(), playerCards_.end());
    nodes.insert(nodes.end(), bankerCards_.begin(), bankerCards_.end());
    return nodes;
}

}  // namespace tavicard
