#pragma once

#include "modes/ReviewPopup.h"

namespace tavicard {

/// Lists the answers in the session's `trueCountGame`, as it is when the popup is made.
class TrueCountResultPopup : public ReviewPopup {
public:
    static std::shared_ptr<TrueCountResultPopup> create() { return make<TrueCountResultPopup>(); }

    TrueCountResultPopup();
};

}  // namespace tavicard
