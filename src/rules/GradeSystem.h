#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tavicard {

/// Grades a training run, and holds the chips that one level pays for each grade.
class GradeSystem {
public:
    /// The numbers are stored as medals and published as scores.
    enum class Grade { Unfinished, Failed, Bronze, Silver, Gold };

    static Grade getGrade(int correct, int answered, int required);
    /// The percentage of right answers, rounded down; 0 without answers.
    static int getMark(int correct, int answered);
    static std::string stringFromGrade(Grade grade);

    /// The base that every trainer pays on the ranked level with this index (0 easy to
    /// 4 legendary); 0 for any other level.
    static int getBonusBase(int levelIndex);

    /// Replaces the table: bronze pays 20, silver 50 and gold 100 times the base.
    void setBonuses(int base);
    std::int64_t getBonus(Grade grade) const;

private:
    std::map<Grade, std::int64_t> bonuses_;
};

}  // namespace tavicard
