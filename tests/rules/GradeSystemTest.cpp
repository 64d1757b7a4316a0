/*
 * Fixes how a drill's marks become grades and how grades become chips. A mark is the percentage of
 * right answers cut to a whole number, the grade follows from the mark once enough questions are
 * answered, and a medal pays a multiple of the bonus base.
 */
#include <gtest/gtest.h>

#include "rules/GradeSystem.h"

namespace tavicard {
namespace {

using enum GradeSystem::Grade;

TEST(GradeSystem, GradesByTheTruncatedMark) {
    // 799 of 1000 is 79.9, cut to 79 and so still bronze, as 80 is silver; 199 of 200 misses gold
    // the same way. With nothing answered the mark is 0, whatever the number correct.
    const struct {
        int correct, answered, required, mark;
        const char* grade;
    } cases[] = {
        {19, 19, 20, 100, "unfinished"}, {0, 0, 0, 0, "failed"},      {3, 0, 0, 0, "failed"},
        {49, 100, 100, 49, "failed"},    {1, 2, 2, 50, "bronze"},     {799, 1000, 9, 79, "bronze"},
        {4, 5, 5, 80, "silver"},         {199, 200, 9, 99, "silver"}, {21, 21, 20, 100, "gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << " of " << c.answered);
        const auto grade = GradeSystem::getGrade(c.correct, c.answered, c.required);
        EXPECT_EQ(GradeSystem::stringFromGrade(grade), c.grade);
        EXPECT_EQ(GradeSystem::getMark(c.correct, c.answered), c.mark);
    }
    EXPECT_EQ(GradeSystem::stringFromGrade(static_cast<GradeSystem::Grade>(7)), "");
}

TEST(GradeSystem, PaysOnlyForMedalsAndByTheLatestBase) {
    GradeSystem system;
    EXPECT_EQ(system.getBonus(Gold), 0);
    system.setBonuses(10);
    // The second base replaces the first: bronze then pays 20 times 100, not 20 times 110.
    system.setBonuses(100);
    for (auto [grade, chips] : {std::pair{Unfinished, 0},
                                {Failed, 0},
                                {Bronze, 2'000},
                                {Silver, 5'000},
                                {Gold, 10'000}}) {
        EXPECT_EQ(system.getBonus(grade), chips);
    }
}

TEST(GradeSystem, OnlyRankedLevelsHaveABonusBase) {
    // Levels run from -1 to 5, so both ends fall just outside the ranked levels 0 to 4.
    for (int level = -1; int base : {0, 1, 10, 100, 1'000, 10'000, 0}) {
        EXPECT_EQ(GradeSystem::getBonusBase(level++), base);
    }
}

}  // namespace
}  // namespace tavicard
