#pragma once

#include "modes/CustomLevelPopup.h"

namespace tavicard {

/// The custom level of the running-count trainer: how many cards, and if and when they turn over.
class CustomRunningCountPopup : public CustomLevelPopup {
public:
    static std::shared_ptr<CustomRunningCountPopup> create() {
        return make<CustomRunningCountPopup>();
    }
    CustomRunningCountPopup();

    void updateButtons() override;

private:
    Node* flipSpeed_ = nullptr;
};

}  // namespace tavicard
