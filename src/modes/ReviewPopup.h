#pragma once

#include "modes/ReviewRow.h"
#include "widgets/Popup.h"
#include "widgets/Spinner.h"

namespace tavicard {

/// Lists the answers of a run, and takes a coupon. It reports only its next button: when that is
/// pressed, when a coupon has been answered and when a purchase has gone through.
///
/// A trainer's review copies its record from the session and calls `addRows`.
class ReviewPopup : public Popup {
protected:
    ReviewPopup();

    /// One `Row`, a `ReviewRow`, for each result, and marked with it. `fill` writes its texts.
    template <class Row>
    void addRows(const std::vector<bool>& results,
                 std::function<void(Row&, std::size_t index)> fill) {
        const auto fillRow = [results, fill = std::move(fill)](Node& node, std::size_t index) {
            auto& row = static_cast<Row&>(node);
            row.setIsCorrect(results[index]);
            fill(row, index);
        };
        addList(kListHeight, {.rowCount = [count = results.size()] { return count; },
                              .makeRow = [] { return make<Row>(); },
                              .fillRow = fillRow});
    }

    void onEnter() override;

private:
    static constexpr float kListHeight = 712;

    Button* next_ = nullptr;
    Spinner spinner_{*this, {.z = 1}};
};

}  // namespace tavicard
