#pragma once

#include "widgets/Popup.h"

namespace tavicard {

struct SpinnerStyle {
    const char* frames = "spin";
    Vec2 position = Popup::kPanelCentre;
    int z = 0;
};

/// The turning wheel of an owner that waits. It blocks no touch.
class Spinner {
public:
    explicit Spinner(Widget& owner, SpinnerStyle style = {}) : owner_(owner), style_(style) {}

    /// Both do nothing when it is so already.
    void show();
    void hide();
    bool isShown() const { return sprite_ != nullptr; }

private:
    Widget& owner_;
    SpinnerStyle style_;
    Sprite* sprite_ = nullptr;
};

}  // namespace tavicard
