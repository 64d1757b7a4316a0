#pragma once

#include <array>

#include "widgets/Widget.h"

namespace tavicard {

/// The marks of the last five answers, the newest at the right.
class ResultIcons : public Widget {
public:
    ResultIcons();

    void show(const std::vector<bool>& results);
    /// They vanish at once, and come back slowly.
    void setHidden(bool hidden);

private:
    std::array<Sprite*, 5> icons_{};
    bool hidden_ = false;
};

}  // namespace tavicard
