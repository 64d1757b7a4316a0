#include "menus/AgeScreenPopup.h"

#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr int kYearCount = 100;
// The latest year whose children are all adults by now.
constexpr int kDefaultYearsAgo = 19;

}  // namespace

bool AgeScreenPopup::init() {
    const int thisYear = Utils::getCurrentYear();
    std::vector<int> years(kYearCount);
    for (int ago = 0; ago < kYearCount; ++ago) years[ago] = thisYear - ago;
    addChoices("Choose your year of birth", std::move(years), kDefaultYearsAgo,
               &YearOfBirthSprite::setYear);
    return true;
}

}  // namespace tavicard
