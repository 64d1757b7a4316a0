/*
 * Lays out one row of a score board and fills it from a score. init builds the avatar and the
 * empty labels once; show then only rewrites them, so init must come first and one row can serve
 * several entries in turn.
 */
#include "social/RecordRow.h"

#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr const char* kNumeralFont = "fonts/Charter_Black_Italic_BT.ttf";
constexpr int kRankWithoutDivider = 22;

}  // namespace

bool RecordRow::init() {
    avatar_ = addChild(make<AvatarSprite>(90.F), {-155, 1});
    divider_ = addDivider();
    rankLabel_ = addLabel(
        "", {.font = kNumeralFont, .size = 42, .box = {75, 90}, .color = kPaleYellow}, {-238, 1});
    nameLabel_ = addLine(kBoldFont, 32, engine::kWhite, 25);
    moneyLabel_ = addLine(kDisplayFont, 32, kPaleYellow, -9);
    dateLabel_ = addLine(kSerifFont, 28, engine::kWhite, -44);
    return true;
}

Label* RecordRow::addLine(const char* font, float size, Color color, float y) {
    return addLabel("", {font, size, {370, 45}, Align::Left, VerticalAlign::Top, color}, {85, y});
}

void RecordRow::show(const Score& entry, int rank) {
    avatar_->setAvatarIndex(entry.avatar_index);
    // Set on each call, so that a row that held rank 22 shows its divider again for its next
    // entry.
    divider_->setVisible(rank != kRankWithoutDivider);
    rankLabel_->setString(std::to_string(rank));
    nameLabel_->setString(entry.name);
    moneyLabel_->setString(Utils::convertToDollar(entry.score));
    dateLabel_->setString(Utils::stringFromLocalTime(entry.published_at));
}

}  // namespace tavicard
