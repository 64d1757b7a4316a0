/*
 * Builds a bar with the user's avatar, name and balance and places it at the top of a screen.
 * addTo() creates the bar before filling it, because showUser() writes to nodes that init() makes.
 * A balance is first stored in shownBalance_, and its text is written from there, at once or in
 * the middle of a bounce.
 */
#include "widgets/PlayerTopSprite.h"

#include <algorithm>

#include "state/Session.h"
#include "state/Utils.h"
#include "widgets/NodeUtils.h"

namespace tavicard {
namespace {

constexpr float kHalfHeight = 61;
constexpr float kAvatarLeftEdge = -314;

}  // namespace

PlayerTopSprite* PlayerTopSprite::addTo(Widget& screen, PressHandler onBuyChips) {
    const float scale = Utils::heightToWidthGreaterThan2() ? 0.9F : 1;
    // On the slimmest screens the bar moves right, as far as it takes to show the whole avatar.
    const float x = std::max(visibleArea().left() - kAvatarLeftEdge * scale, 0.F);
    // With the visible left edge at -300 and a scale of 1, x is 14; at -320 it is 0. Half the
    // scaled height below the top brings the bar's upper edge level with it.
    auto* bar =
        screen.addChild(make<PlayerTopSprite>(), {x, visibleArea().top() - kHalfHeight * scale});
    bar->setScale(scale);
    bar->setCallbackFunc(std::move(onBuyChips));
    bar->showUser();
    return bar;
}

bool PlayerTopSprite::init() {
    loadSheets(PixelFormat::RGBA4444, {"player_top"});
    addSprite("main_top.png", {});
    setUpAvatar();
    setUpLabels();
    // callback_ is read at the press, so the handler can be set or replaced after init().
    addButton({.name = "add_button", .size = {52, 52}, .tag = 0, .clicks = false},
              [this](Node* item) { callback_(item); }, {170, -29});
    return true;
}

void PlayerTopSprite::setUpAvatar() {
    constexpr Vec2 kPlace{-240, -18};
    avatar_ = addChild(make<AvatarSprite>(122.F), kPlace);
    // Shown until showUser() goes by the player's avatar mode.
    avatar_->setAvatarImage(Utils::imagePath() + AvatarSprite::kUserPicture);
    // The z values put the cover over the avatar and the badge over the cover.
    addSprite("picture_cover.png", kPlace, 1);
    badge_ = addSprite("basic_member.png", {-180, -78}, 2);
    badge_->setVisible(false);
}

void PlayerTopSprite::setUpLabels() {
    LabelStyle style{kBoldFont, 32, {370, 45}, Align::Left, VerticalAlign::Top};
    nameLabel_ = addLabel("", style, {21, 24});
    style.font = "fonts/main_balance.fnt";
    style.size = 0;
    balanceLabel_ = addLabel("", style, {81, -34});
}

void PlayerTopSprite::showUser() {
    const Player& user = Session::getInstance().player;
    setName(user.name);
    setBalance(user.balance, false);
    avatar_->showUser();
}

void PlayerTopSprite::setBalance(std::int64_t balance, bool animated) {
    shownBalance_ = balance;
    // The bounce reads shownBalance_ at its peak. If a second balance arrives before that, the
    // first bounce writes the newer one too.
    if (animated)
        balanceLabel_->runAction(bounce([this] { writeBalance(); }));
    else
        writeBalance();
}

void PlayerTopSprite::writeBalance() {
    balanceLabel_->setString(Utils::convertToLongDollar(shownBalance_, false));
}

void PlayerTopSprite::setMemberType(MemberType type) {
    badge_->setSpriteFrame(type == MemberType::Vip ? "vip_member.png" : "basic_member.png");
}

}  // namespace tavicard
