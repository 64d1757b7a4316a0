#pragma once

#include <cstdint>

#include "widgets/Widget.h"

namespace tavicard {

/// The yellow figure in the top right corner: the balance, or right answers over answers given.
/// Its text ends half the visible width to the right of its position.
class ScoreLabel : public Widget {
public:
    static constexpr float kHeight = 42;

    static std::shared_ptr<ScoreLabel> create() { return make<ScoreLabel>(); }
    ScoreLabel();

    /// With `animate` the text changes at the peak of a bounce.
    void setScore(std::int64_t money, bool animate);
    void setScore(std::int64_t value, int total, bool animate);

private:
    void show(std::string text, bool animate);

    Label* label_;
    std::string latest_;
};

}  // namespace tavicard
