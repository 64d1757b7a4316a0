#pragma once

#include "social/BoardPopup.h"

namespace tavicard {

/// The record board, with a button that shares a picture of it and one that goes to the owner.
class LeaderboardLayer : public BoardPopup {
public:
    /// The owner's button. Its tag is this number.
    enum class ButtonMode { Next, Back };

    static std::shared_ptr<LeaderboardLayer> create(ButtonMode mode) {
        return make<LeaderboardLayer>(mode);
    }
    explicit LeaderboardLayer(ButtonMode mode);

    /// Where the platform looks for the picture. On a machine without this folder, the picture goes
    /// to the writable one.
    std::string sharedFolder = "/sdcard/";

private:
    std::shared_ptr<Node> makeRow() const override;
    void fillRow(Node& row, const Score& entry, int rank) const override;
    void addButtons(ButtonMode mode);
    void onShareButton();
};

}  // namespace tavicard
