#include "social/BoardPopup.h"

#include "platform/ScoreManager.h"

namespace tavicard {

void BoardPopup::setBoard(int gameId, int tableSchemeId) {
    gameId_ = gameId;
    tableSchemeId_ = tableSchemeId;
}

void BoardPopup::addBoard() {
    toggles_ = addChild(make<PeriodToggles>([this] { onPeriodButton(); }), {0, 334}, 1);
    const auto showEntry = [this](Node& row, std::size_t index) {
        fillRow(row, entries()[index], static_cast<int>(index) + 1);
    };
    table_ = addList(
        600, {[this] { return entries().size(); }, [this] { return makeRow(); }, showEntry});
}

void BoardPopup::onEnter() {
    listen(ScoreManager::ON_SCORES_UPDATED, [this](const engine::Event&) { onScoresUpdated(); });
    onScoresUpdated();  // What the client holds already is shown until the reply comes.
    refresh();
}

void BoardPopup::refresh() {
    ScoreManager::getInstance().refresh(gameId_, tableSchemeId_, "");
    spinner_.show();
}

void BoardPopup::onPeriodButton() {
    // The table cannot wait for the reply: the new period may have fewer rows than it is showing.
    table_->reloadData();
    refresh();
}

void BoardPopup::onScoresUpdated() {
    spinner_.hide();
    lists_ = ScoreManager::getInstance().listsOf(gameId_);
    table_->reloadData();
}

}  // namespace tavicard
