#pragma once

#include "widgets/Popup.h"

namespace tavicard {

/// Follows a published score: the time or the balance, and the ranks that it has reached.
class CongratulationsPopup : public Popup {
public:
    /// `Time` tells of the session's `lastScore`, the others of its `balanceScore`.
    enum class Mode { Time, Balance, Unset };

    static std::shared_ptr<CongratulationsPopup> create() { return make<CongratulationsPopup>(); }

    bool init() override;
    int depth() const override { return 5; }

    void setMode(Mode mode);

private:
    Label* label_ = nullptr;
};

}  // namespace tavicard
