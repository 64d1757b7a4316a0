#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Period {
    const char* name;
    std::chrono::seconds length;
};

/// Shortest first. A score leaves a period at the moment it is as old as the period is long.
inline constexpr std::array kPeriods{
    Period{"last_24_hours", std::chrono::hours(24)},
    Period{"last_7_days", std::chrono::days(7)},
    Period{"last_30_days", std::chrono::days(30)},
};
inline constexpr std::size_t kEntriesPerPeriod = 20;

struct BoardKey {
    int gameId = 0;
    int tableSchemeId = 0;
};

/// All that other players get to see of a score.
struct Entry {
    std::string name;
    std::int64_t score = 0;
    double finishTime = 0;
    int avatarIndex = 0;
    int avatarMode = 0;
    std::string pictureUrl;
    /// Seconds since 1970. In a submission, 0 stands for now.
    std::int64_t publishedAt = 0;
};

struct Submission {
    BoardKey board;
    Entry entry;
    std::string signature;
    /// Drops what this signature has on the board. An empty signature owns nothing.
    bool overwrite = false;
};

/// The best entries of each of `kPeriods`: higher score first, then shorter time, then newer.
using Board = std::array<std::vector<Entry>, kPeriods.size()>;

}  // namespace server
