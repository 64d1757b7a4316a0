#pragma once

#include "state/Score.h"
#include "widgets/AvatarSprite.h"
#include "widgets/Widget.h"

namespace tavicard {

/// A row of the record board. It always shows a built-in avatar.
class RecordRow : public Widget {
public:
    bool init() override;
    void show(const Score& entry, int rank);

private:
    Label* addLine(const char* font, float size, Color color, float y);

    AvatarSprite* avatar_ = nullptr;
    Sprite* divider_ = nullptr;
    Label* rankLabel_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* moneyLabel_ = nullptr;
    Label* dateLabel_ = nullptr;
};

}  // namespace tavicard
