#pragma once

#include "platform/Leaderboard.h"
#include "social/PeriodToggles.h"
#include "widgets/Popup.h"
#include "widgets/Spinner.h"

namespace tavicard {

/// A popup that lists one board of the score server. It fetches the board when it enters and on
/// every press of a period's tab. What a row looks like is up to the subclass.
class BoardPopup : public Popup {
protected:
    /// Before it enters.
    void setBoard(int gameId, int tableSchemeId);
    int gameId() const { return gameId_; }

    /// Adds the tabs and the list.
    void addBoard();

    /// A row of the size `kListRow`, with its origin at its centre.
    virtual std::shared_ptr<Node> makeRow() const = 0;
    /// Makes a new or used row show an entry. The best one has rank 1.
    virtual void fillRow(Node& row, const Score& entry, int rank) const = 0;

    void onEnter() override;

private:
    const std::vector<Score>& entries() const { return lists_[indexOf(toggles_->period())]; }
    void refresh();
    void onPeriodButton();
    void onScoresUpdated();

    int gameId_ = 0;
    int tableSchemeId_ = 0;
    ScoreLists lists_;
    PeriodToggles* toggles_ = nullptr;
    TableView* table_ = nullptr;
    Spinner spinner_{*this};
};

}  // namespace tavicard
