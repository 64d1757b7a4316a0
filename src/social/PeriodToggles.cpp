/*
 * Builds one button for each period and keeps just the chosen one lit. A press selects first and
 * calls the handler second, so the handler already reads the new period.
 */
#include "social/PeriodToggles.h"

namespace tavicard {

namespace {

// In the order of LeaderboardPeriod, because a button's index is cast to that enum.
constexpr std::array<const char*, kPeriodCount> kPictures{
    "last_24_hours_button", "last_7_days_button", "last_30_days_button"};

}  // namespace

PeriodToggles::PeriodToggles(const std::function<void()>& onPress) {
    MenuItems items;
    for (std::size_t i = 0; i < kPeriodCount; ++i) {
        const ButtonStyle style{.name = kPictures[i],
                                .size = {187, 98},
                                .faces = Faces::Plain,
                                .translated = true,
                                .clicks = false};
        // The handler is copied into each button, as the constructor's reference may not outlive
        // the call.
        const auto tab = makeButton(style, [this, i, onPress](Node*) {
            select(static_cast<LeaderboardPeriod>(i));
            onPress();
        });
        tabs_[i] = tab.get();
        items.push_back(tab);
    }
    addRow(items, 0, {});
    select(period_);
}

void PeriodToggles::select(LeaderboardPeriod period) {
    period_ = period;
    // Visits every tab, which also puts out the old one: choosing index 1 sets false, true, false.
    for (std::size_t i = 0; i < kPeriodCount; ++i) tabs_[i]->setChosen(i == indexOf(period));
}

}  // namespace tavicard
