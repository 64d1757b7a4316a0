/*
 * Grades a finished run by its percentage of correct answers and works out what each medal pays.
 * The level sets a base, which setBonuses multiplies by each medal's factor for getBonus to look
 * up.
 */
#include "rules/GradeSystem.h"

#include <array>

namespace tavicard {
namespace {

using Grade = GradeSystem::Grade;

struct Medal {
    Grade grade;
    int lowestMark;
    std::int64_t bonusFactor;
};

// Ordered from the highest mark down, because getGrade takes the first medal whose mark is
// reached.
constexpr std::array<Medal, 3> kMedals{{
    {Grade::Gold, 100, 100},
    {Grade::Silver, 80, 50},
    {Grade::Bronze, 50, 20},
}};

constexpr std::array kBonusBases{1, 10, 100, 1'000, 10'000};

}  // namespace

Grade GradeSystem::getGrade(int correct, int answered, int required) {
    if (answered < required) return Grade::Unfinished;
    const int mark = getMark(correct, answered);
    for (const Medal& medal : kMedals) {
        if (mark >= medal.lowestMark) return medal.grade;
    }
    return Grade::Failed;
}

int GradeSystem::getMark(int correct, int answered) {
    // Rounds down, so 2 of 3 is 66. The wider type keeps the product from overflowing.
    return answered > 0 ? static_cast<int>(std::int64_t{correct} * 100 / answered) : 0;
}

std::string GradeSystem::stringFromGrade(Grade grade) {
    switch (grade) {
        case Grade::Unfinished: return "unfinished";
        case Grade::Failed: return "failed";
        case Grade::Bronze: return "bronze";
        case Grade::Silver: return "silver";
        case Grade::Gold: return "gold";
    }
    return "";
}

int GradeSystem::getBonusBase(int levelIndex) {
    // Indices outside the table, such as -1 for a custom level, have base 0.
    return levelIndex >= 0 && levelIndex < std::ssize(kBonusBases) ? kBonusBases[levelIndex] : 0;
}

void GradeSystem::setBonuses(int base) {
    for (const Medal& medal : kMedals) bonuses_[medal.grade] = medal.bonusFactor * base;
}

std::int64_t GradeSystem::getBonus(Grade grade) const {
    const auto entry = bonuses_.find(grade);
    // Grades without a medal have no entry and pay nothing.
    return entry == bonuses_.end() ? 0 : entry->second;
}

}  // namespace tavicard
