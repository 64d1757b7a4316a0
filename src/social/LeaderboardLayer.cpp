/*
 * Sets the record board in its frame and supplies the rows that it is filled with. Sharing takes
 * two steps: a press starts a screen capture, and the capture's callback then opens the platform's
 * share function.
 */
#include "social/LeaderboardLayer.h"

#include "bridge/PaymentManager.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "social/RecordRow.h"
#include "state/LanguageManager.h"

namespace tavicard {
namespace {

void shareRanking() {
    PaymentManager::getInstance().shareScreen(
        LanguageManager::getString("Tavicard"),
        LanguageManager::getString("Just to share my ranking!"));
}

}  // namespace

LeaderboardLayer::LeaderboardLayer(ButtonMode mode) {
    // The sheets come before the sprites that are cut from them. RGB565 has no alpha, so pictures
    // with transparent parts belong in the other sheets.
    loadSheets(PixelFormat::RGB565, {"leaderboard"});
    loadSheets(PixelFormat::RGBA4444, {"spin", "popup"});
    loadSheets(PixelFormat::RGBA8888, {"leaderboard_transparent"});
    addTitle("leaderboard_title.png");
    addSprite("frame_background.png", kPanelCentre);
    addSprite("frame.png", kPanelCentre, 2);
    addButtons(mode);
    setBoard(RECORD_GAME_ID, 0);
    addBoard();
}

std::shared_ptr<Node> LeaderboardLayer::makeRow() const {
    return make<RecordRow>();
}

void LeaderboardLayer::fillRow(Node& row, const Score& entry, int rank) const {
    // The cast is unchecked. It holds because makeRow() makes nothing but RecordRow; change the
    // two together.
    static_cast<RecordRow&>(row).show(entry, rank);
}

void LeaderboardLayer::addButtons(ButtonMode mode) {
    // The tags 0 and 1 repeat the values of ButtonMode, so reordering that enum would break them.
    const ButtonStyle leave = mode == ButtonMode::Next ? quietRoundButton("next_button", 0)
                                                       : quietRoundButton("back_button", 1);
    addRow({makeButton(leave, reporter()),
            makeButton(quietRoundButton("share_button"), [this](Node*) { onShareButton(); })},
           10, kButtonRow);
}

// No spinner: the picture is taken within this frame, so one would show only in the picture.
void LeaderboardLayer::onShareButton() {
    // The file name is appended without a separator, so either folder must end in a slash:
    // "/sdcard/" gives "/sdcard/screenshot.png".
    const std::string& folder =
        engine::Files::exists(sharedFolder) ? sharedFolder : engine::files().writablePath();
    // The page may be gone when the capture ends. The weak pointer covers a destroyed page,
    // isRunning() one that is alive but no longer on show.
    engine::director().captureScreen(folder + "screenshot.png", [weak = weak_from_this()](bool) {
        if (const auto board = weak.lock(); board && board->isRunning()) shareRanking();
    });
}

}  // namespace tavicard
