#pragma once

#include "social/BoardPopup.h"
#include "state/Training.h"
#include "widgets/PopupPresenter.h"

namespace tavicard {

/// The best players of the table game, of the records, or of one level of a trainer.
class WorldLeaderboardPopup : public BoardPopup {
public:
    static std::shared_ptr<WorldLeaderboardPopup> create() { return make<WorldLeaderboardPopup>(); }
    /// Opens it on a board, and has its back button close it.
    static WorldLeaderboardPopup* open(PopupPresenter& popups, int tag, int gameId,
                                       int tableSchemeId,
                                       Training::Level level = Training::Level::Custom);

    bool init() override;
    /// Before it enters. The level only picks the medals of a trainer's rows.
    void setTrophy(int gameId, int tableSchemeId, Training::Level level);

private:
    void onEnter() override;
    std::shared_ptr<Node> makeRow() const override;
    void fillRow(Node& node, const Score& entry, int rank) const override;

    Training::Level level_ = Training::Level::Easy;
};

}  // namespace tavicard
