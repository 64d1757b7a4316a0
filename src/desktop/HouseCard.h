#pragma once

#include "widgets/Widget.h"

namespace tavicard {

/// The game's own poster, which is all the advertising that a desktop has. It takes no touches.
class HouseCard : public Widget {
public:
    explicit HouseCard(std::string caption);

    void setCaption(std::string caption) { caption_->setString(std::move(caption)); }

private:
    Label* caption_;
};

}  // namespace tavicard
