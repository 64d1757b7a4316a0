#pragma once

#include "widgets/Style.h"

namespace tavicard {

/// A speech bubble that shows the total of a hand.
class PointBubble : public Sprite {
public:
    /// Fails when the picture cannot be read.
    bool init() override;
    void clear() { write(""); }

protected:
    /// The text lies `textOffset` right of the middle, clear of the bubble's tail.
    PointBubble(const char* pictureFile, float textOffset);

    void write(std::string text) { label_->setString(std::move(text)); }
    /// Swells for `seconds`, runs `atPeak`, and shrinks back.
    void pulse(double seconds, const std::function<void()>& atPeak);

private:
    const char* pictureFile_;
    float textOffset_;
    Label* label_;
};

class PlayerDialog : public PointBubble {
public:
    static std::shared_ptr<PlayerDialog> create() { return make<PlayerDialog>(); }
    PlayerDialog() : PointBubble("player_dialog.png", -10) {}

    /// Shows both totals, as in "7/17", while the ace can still count either way.
    void setPoint(int soft, int hard, bool animate);

private:
    std::string text() const;

    int soft_ = 0;
    int hard_ = 0;
};

class BankerDialog : public PointBubble {
public:
    static std::shared_ptr<BankerDialog> create() { return make<BankerDialog>(); }
    BankerDialog() : PointBubble("banker_dialog.png", 10) {}

    void setPoint(int point);

private:
    int point_ = 0;
};

}  // namespace tavicard
