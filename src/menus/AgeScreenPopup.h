#pragma once

#include "widgets/ChoicePopup.h"

namespace tavicard {

class YearOfBirthSprite : public ChoiceRow {
public:
    void setYear(int year) { setText(std::to_string(year)); }
};

/// The first run's question for the year of birth.
class AgeScreenPopup : public ChoicePopup {
public:
    bool init() override;

    int selectedYear() const { return chosenValue(); }
};

}  // namespace tavicard
