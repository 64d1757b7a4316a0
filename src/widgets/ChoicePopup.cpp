/*
 * Shows a list of numbers with the chosen one highlighted. The list works through callbacks that
 * count, make, fill and choose rows; choosing only moves chosen_ and refills the rows, and
 * chosenValue() reads the number at that index.
 */
#include "widgets/ChoicePopup.h"

namespace tavicard {

ChoiceRow::ChoiceRow()
    : highlight_(
          addChild(make<LayerColor>(Color{255, 255, 255, 76}, kListRow), -kListRow.centre())),
      label_(addLabel("", {.font = kRankFont}, {})) {
    addDivider();
    setSelected(false);
}

void ChoicePopup::build(std::string_view headingKey, std::function<std::shared_ptr<Node>()> makeRow,
                        std::function<void(Node&, int)> show) {
    loadSheets(PixelFormat::RGBA4444, {"popup", "leaderboard"});
    addPanel();
    addHeading(headingKey, {0, 330});
    addNextButton();

    const auto fillRow = [this, show = std::move(show)](Node& row, std::size_t index) {
        show(row, values_[index]);
        // Set for each row filled, off as well as on, so that the row chosen before loses its
        // highlight. The cast needs rows derived from ChoiceRow.
        static_cast<ChoiceRow&>(row).setSelected(index == chosen_);
    };
    const auto choose = [this](std::size_t index) {
        chosen_ = index;
        list_->refreshRows();
    };
    list_ = addList(632, {[this] { return values_.size(); }, std::move(makeRow), fillRow, choose});
    // With index 3 chosen, the list opens three row heights down.
    list_->scrollTo(static_cast<double>(chosen_) * kListRow.height);
}

}  // namespace tavicard
