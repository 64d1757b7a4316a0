/*
 * Shows a hand's total on a picture with a label. The dialogs store their numbers first and write
 * the text at the peak of the pulse, so a pulse that overlaps a later call writes the newest
 * total.
 */
#include "table/PointBubble.h"

#include "rules/Poker.h"

namespace tavicard {

PointBubble::PointBubble(const char* pictureFile, float textOffset)
    : pictureFile_(pictureFile),
      textOffset_(textOffset),
      label_(
          addChild(make<Label>("", LabelStyle{.font = "fonts/points.fnt", .shadow = false}), {})) {
    // Lets the label fade together with the bubble.
    setCascadeOpacity(true);
}

bool PointBubble::init() {
    if (!setPictureFile(pictureFile_)) return false;
    // The middle is known only once the picture has given the sprite its size.
    label_->setPosition(contentSize().centre() + Vec2{textOffset_, 0});
    return true;
}

void PointBubble::pulse(double seconds, const std::function<void()>& atPeak) {
    using namespace actions;
    runAction(sequence({scaleTo(seconds, 1.1F), call(atPeak), scaleTo(seconds, 1)}));
}

void PlayerDialog::setPoint(int soft, int hard, bool animate) {
    soft_ = soft;
    hard_ = hard;
    if (animate)
        pulse(0.2, [this] { write(text()); });
    else
        write(text());
}

// Hard 11 with soft 21 reads "21", and hard 17 with soft 27 reads "17".
std::string PlayerDialog::text() const {
    if (soft_ == poker::kBlackjack) return std::to_string(soft_);
    if (soft_ > poker::kBlackjack || soft_ == hard_) return std::to_string(hard_);
    return std::to_string(hard_) + "/" + std::to_string(soft_);
}

void BankerDialog::setPoint(int point) {
    point_ = point;
    pulse(0.3, [this] { write(std::to_string(point_)); });
}

}  // namespace tavicard
