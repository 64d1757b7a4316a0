/*
 * Maps trainers and levels to fixed words, and looks up a grade by a level index that may lie
 * outside the list.
 */
#include "state/Training.h"

namespace tavicard {

std::string Training::stringFromTrainingType(Type type) {
    switch (type) {
        case Type::BasicStrategy: return "basic_strategy";
        case Type::RunningCount: return "running_count";
        case Type::TrueCount: return "true_count";
        default: return {};
    }
}

std::string Training::stringFromTrainingLevel(Level level) {
    switch (level) {
        case Level::Easy: return "easy";
        case Level::Medium: return "medium";
        case Level::Hard: return "hard";
        case Level::Expert: return "expert";
        case Level::Legendary: return "legendary";
        default: return {};
    }
}

GradeSystem::Grade Training::gradeAt(int levelIndex) const {
    // The lower bound keeps out -1, the custom level's index. With three grades listed, indexes 3
    // and 4 give Unfinished as well.
    const bool listed = levelIndex >= 0 && levelIndex < std::ssize(grades);
    return listed ? grades[levelIndex] : GradeSystem::Grade::Unfinished;
}

}  // namespace tavicard
