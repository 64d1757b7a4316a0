#pragma once

#include "modes/ReviewPopup.h"

namespace tavicard {

/// Lists the answers in the session's `runningCountGame`, as it is when the popup is made.
class RunningCountResultPopup : public ReviewPopup {
public:
    static std::shared_ptr<RunningCountResultPopup> create() {
        return make<RunningCountResultPopup>();
    }

    RunningCountResultPopup();
};

}  // namespace tavicard
