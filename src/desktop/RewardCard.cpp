/*
 * Counts down on a card, one delayed action for each second, and accepts at zero unless the dialog
 * is closed first.
 */
#include "desktop/RewardCard.h"

#include "desktop/HostTexts.h"
#include "state/TextFormat.h"

namespace tavicard {
namespace {

constexpr int kSeconds = 3;

}  // namespace

RewardCard::RewardCard(Answer answer) : Dialog(std::move(answer)) {
    card_ = addChild(make<HouseCard>(""), {});
    addAnswerButton(false, {0, -340});
    countDown(kSeconds);
}

// Enter must not cut the wait short.
void RewardCard::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) close(false);
}

// Shows 3, 2 and 1, then accepts on 0 before a caption is set for it.
void RewardCard::countDown(int secondsLeft) {
    if (secondsLeft == 0) return close(true);
    card_->setCaption(formatText(host_texts::kRewardIn.str(), {secondsLeft}));
    runAction(actions::sequence(
        {actions::delay(1), actions::call([this, secondsLeft] { countDown(secondsLeft - 1); })}));
}

}  // namespace tavicard
