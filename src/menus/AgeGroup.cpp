/*
 * Sorts players by the age their year of birth gives: none below 12, Teen from 12 to 17, Adult
 * from 18. PaymentManager hears of it only when there is a group.
 */
#include "menus/AgeGroup.h"

#include "bridge/PaymentManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr int kYoungestPlayer = 12;
constexpr int kYoungestAdult = 18;

}  // namespace

std::optional<Audience> audienceOf(int yearOfBirth) {
    const int age = Utils::getAge(yearOfBirth);
    if (age < kYoungestPlayer) return {};
    return age < kYoungestAdult ? Audience::Teen : Audience::Adult;
}

void setAudienceType() {
    if (const auto audience = audienceOf(Session::getInstance().settings.year_of_birth))
        PaymentManager::getInstance().setAudience(*audience);
}

}  // namespace tavicard
