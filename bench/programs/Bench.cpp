// Measures the groups named on the command line, or all, and prints one table. A miss is a figure,
// not a failure: the exit code tells only whether everything could be measured.

#include <algorithm>
#include <array>
#include <span>

#include <fmt/core.h>

#include "desktop/CommandLine.h"
#include "rows/Rows.h"

namespace bench {
namespace {

// Ties a name on the command line to the function that measures its rows.
struct Group {
    std::string_view name;
    Rows (*measure)();
};

constexpr std::array<Group, 6> kGroups{{
    {"frames", measureFrames},
    {"launch", measureLaunch},
    {"screens", measureScreens},
    {"save", measureSave},
    {"memory", measureMemory},
    {"board", measureBoard},
}};

// Heading and rows share this format, which keeps the columns in line.
constexpr const char* kColumns = "{:<26} {:>10}   {:<21} {:>10} {:>8} {:>8}  {}\n";

std::vector<Group> groupsNamed(std::span<char*> names) {
    // Without names, all groups run in the order of the table above.
    if (names.empty()) return {kGroups.begin(), kGroups.end()};
    std::vector<Group> groups;
    for (const std::string_view name : names) {
        const auto* group = std::ranges::find(kGroups, name, &Group::name);
        // The names are all looked up before the first measurement, so a misspelt one fails at
        // once and not after minutes of work.
        if (group == kGroups.end()) throw std::runtime_error(fmt::format("what is {}?", name));
        groups.push_back(*group);
    }
    return groups;
}

void print(const Row& row) {
    const auto [subject, floor] = row.measured;
    const auto [times, plus] = row.target;
    const auto amount = [&unit = row.unit](double value) {
        return fmt::format("{:.1f} {:<2}", value * unit.perBase, unit.name);
    };
    // A target is either a factor on the floor or, when `plus` is not zero, an amount above it.
    // This decides how result and target are printed; the verdict uses both parts. With a floor of
    // 10, `times` 3 and `plus` 0, a subject of 25 shows as "2.500 x" and is met, since 25 <= 30.
    const bool byRatio = plus == 0;
    fmt::print(kColumns, row.what, amount(subject), row.floor, amount(floor),
               byRatio ? fmt::format("{:.3f} x", subject / floor)
                       : fmt::format("{:+.0f} {}", subject - floor, row.unit.name),
               byRatio ? fmt::format("{} x", times) : fmt::format("{:+} {}", plus, row.unit.name),
               subject <= floor * times + plus ? "met" : "MISSED");
}

void run(int argc, char** argv) {
    Rows rows;
    // The first argument is the program's own name.
    for (const Group& group : groupsNamed(std::span(argv, argc).subspan(1))) {
        // Progress goes to stderr, so that stdout holds the table alone.
        fmt::print(stderr, "measuring {}...\n", group.name);
        std::ranges::move(group.measure(), std::back_inserter(rows));
    }
    fmt::print("\n");
    fmt::print(kColumns, "what", "measured", "floor", "", "ratio", "target", "");
    for (const Row& row : rows) print(row);
    fmt::print("\n");
    // Notes come after the table, since they would break its columns.
    for (const Row& row : rows)
        if (!row.note.empty()) fmt::print("{}: {}\n", row.what, row.note);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    return tavicard::runProgram("tavicard-bench", bench::run, argc, argv);
}
