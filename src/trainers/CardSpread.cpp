#include "trainers/CardSpread.h"

#include <algorithm>

#include "modes/CardPictures.h"
#include "state/AudioManager.h"
#include "trainers/CountText.h"

namespace tavicard {
namespace {

using namespace actions;

constexpr int kCardsPerRow = 6;
constexpr float kColumnPitch = 56.25F;
constexpr float kMiddleY = 130;
constexpr float kHeadUpHeight = 100;

constexpr double kFlightSeconds = 1;
constexpr double kHalfFlipSeconds = 0.5;

constexpr Vec2 kHintOffset{0, -150};
// At the left, under the card's index. The middle of a card lies under the index of the next.
constexpr LabelStyle kHintStyle{
    .font = kBoldFont, .size = 36, .box = {150, 42}, .align = Align::Left, .color = {0, 255, 0}};

/// The height of a row. Where the top row would reach under the head-up display, the rows close up
/// toward the bottom one: each then covers the foot of the row above, but never an index.
float rowY(int row, int lastRow) {
    if (lastRow == 0) return kMiddleY;
    const auto gaps = static_cast<float>(lastRow);
    const float bottom = kMiddleY - gaps / 2 * kCardSize.height;
    const float highest = visibleArea().top() - kHeadUpHeight - kCardSize.height / 2;
    const float pitch = std::min(kCardSize.height, (highest - bottom) / gaps);
    return bottom + static_cast<float>(lastRow - row) * pitch;
}

Vec2 placeOf(int index, int count) {
    const int columns = std::min(count, kCardsPerRow);
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    return {column * kColumnPitch, rowY(index / kCardsPerRow, (count - 1) / kCardsPerRow)};
}

/// `onEdge` changes the picture while the card is seen from its edge.
Action turnOver(const std::function<void()>& onEdge) {
    return sequence({scaleTo(kHalfFlipSeconds, 1, 0), call(onEdge), scaleTo(kHalfFlipSeconds, 1)});
}

}  // namespace

CardSpread::CardSpread() {
    for (int i = 0; i < kMostCards; ++i)
        places_.push_back({addSprite(kCardBack, {}, 1), addLabel("0", kHintStyle, {})});
    resetCards();
}

void CardSpread::resetCards() {
    stopAllActions();
    for (const auto& [card, hint] : places_) {
        card->stopAllActions();
        card->setSpriteFrame(kCardBack);
        card->setPosition({0, visibleArea().top() + 122});
        card->setRotation(0);
        card->setScale(1);
        hint->setVisible(false);
    }
}

void CardSpread::deal(const poker::Cards& cards, const DrillRound& round,
                      const std::function<void()>& onDealt) {
    resetCards();
    const int count = static_cast<int>(cards.size());
    const double interval = round.dealInterval;
    for (int i = 0; i < count; ++i) {
        const Place place = places_.at(i);
        place.card->runAction(sequence(
            {delay(interval * i), deliverCard(place, cards[i], placeOf(i, count), round)}));
    }
    runAction(sequence({delay(interval * count), call(onDealt)}));
}

Action CardSpread::deliverCard(Place place, int card, Vec2 target, const DrillRound& round) {
    const auto showFace = [place, card] {
        place.card->setSpriteFrame(cardFace(card));
        AudioManager::getInstance().playEffect("PlayingCards_DealFlip_01.mp3");
    };
    const auto showHint = [place, card, target] {
        place.hint->setPosition(target + kHintOffset);
        place.hint->setString(signedCount(poker::Poker::getCount(card)));
        place.hint->setVisible(true);
    };
    const auto showBack = [place] { place.card->setSpriteFrame(kCardBack); };

    std::vector flip{turnOver(showFace)};
    if (round.showCount) flip.push_back(call(showHint));
    if (round.flipBack) flip.push_back(sequence({delay(round.flipBackDelay), turnOver(showBack)}));
    return spawn({moveTo(kFlightSeconds, target), rotateBy(kFlightSeconds, randomTilt()),
                  sequence(std::move(flip))});
}

}  // namespace tavicard
