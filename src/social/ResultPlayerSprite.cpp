/*
 * Builds a leaderboard row whose value line holds either money or a time. init must run before any
 * setter. setBalance and setFinishTime each write the value and settle the medal, and showMedal
 * fits the name's box to it, so a reused row keeps no medal from its last entry.
 */
#include "social/ResultPlayerSprite.h"

#include <algorithm>

#include <fmt/core.h>

#include "state/Utils.h"
#include "widgets/NodeUtils.h"

namespace tavicard {

namespace {

// Too low for two lines, however small.
constexpr Size kNameBox{370, 32};
// Starting at x = -100, this box ends at 175, short of the medal placed at 215; the full one runs
// on to 270.
constexpr Size kNameBoxBesideMedal{275, 32};

}  // namespace

bool ResultPlayerSprite::init() {
    rankLabel_ = addLabel("", {.font = kRankFont, .box = {75, 90}}, {-238, 0});
    avatar_ = addChild(make<RemoteAvatar>(90.F), {-155, 0});
    addDivider();
    nameLabel_ = addLabel("", {kBoldFont, 32, kNameBox, Align::Left}, {-100, 24});
    // With the left edge as the anchor, the name starts at the same x when showMedal changes the
    // width of its box.
    nameLabel_->setAnchor({0, 0.5F});
    valueLabel_ = addLine("fonts/leaderboard_balance.fnt", 0, -5);
    dateLabel_ = addLine(kBoldFont, 24, -44);
    medal_ = addChild(make<Sprite>(), {215, 3});
    showMedal(false);
    return true;
}

Label* ResultPlayerSprite::addLine(const char* font, float size, float y) {
    return addLabel("", {font, size, {370, 45}, Align::Left, VerticalAlign::Top}, {85, y});
}

void ResultPlayerSprite::showMedal(bool shown) {
    medal_->setVisible(shown);
    nameLabel_->setBox(shown ? kNameBoxBesideMedal : kNameBox);
}

void ResultPlayerSprite::setName(std::string name) {
    std::ranges::replace(name, '\n', ' ');
    nameLabel_->setString(std::move(name));
}

void ResultPlayerSprite::setBalance(std::int64_t balance, bool animated, bool withSign) {
    // The text is captured by value, because an animated write may run after this call has
    // returned.
    const auto write = [this, text = Utils::convertToLongDollar(balance, withSign)] {
        valueLabel_->setString(text);
    };
    if (animated)
        valueLabel_->runAction(bounce(write));
    else
        write();
    showMedal(false);
}

void ResultPlayerSprite::setFinishTime(double seconds, GradeSystem::Grade grade,
                                       Training::Level level) {
    using enum GradeSystem::Grade;
    valueLabel_->setString(Utils::stringFromSecond(seconds));
    const std::string levelWord = Training::stringFromTrainingLevel(level);
    showMedal(grade >= Bronze && grade <= Gold && !levelWord.empty());
    // Stops before a frame name is built from a grade or a level that has no medal.
    if (!medal_->isVisible()) return;
    medal_->setSpriteFrame(
        fmt::format("medal_{}_{}.png", GradeSystem::stringFromGrade(grade), levelWord));
}

}  // namespace tavicard
