#pragma once

#include <string>
#include <vector>

#include "rules/GradeSystem.h"

namespace tavicard {

/// The best grades that the user has reached with one trainer.
struct Training {
    enum class Type { BasicStrategy, RunningCount, TrueCount };
    /// A *level index* is one less: 0 for easy to 4 for legendary, and -1 for the custom level.
    enum class Level { Custom, Easy, Medium, Hard, Expert, Legendary };

    /// The trainer's name in the stored achievements; empty for an unknown one.
    static std::string stringFromTrainingType(Type type);
    /// The level's word in picture names; empty unless the level is ranked.
    static std::string stringFromTrainingLevel(Level level);

    /// Unfinished for an index outside the list.
    GradeSystem::Grade gradeAt(int levelIndex) const;

    /// By level index. It may be shorter than five.
    std::vector<GradeSystem::Grade> grades;
};

}  // namespace tavicard
