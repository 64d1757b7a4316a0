#pragma once

#include "desktop/HostTexts.h"
#include "desktop/Overlay.h"

namespace tavicard {

/// A short note that fades by itself. It takes no touches, and replaces any earlier one.
class Toast : public Overlay {
public:
    explicit Toast(const HostText& text);
};

}  // namespace tavicard
