/*
 * Runs the tour program as a child process and turns the figures it prints into rows. The screen
 * row repeats the tour and takes a median for each place, while the memory rows come from a single
 * run with an option. Both go through the same parser of names and numbers.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "kit/WindowProgram.h"
#include "rows/Rows.h"

namespace bench {
namespace {

constexpr int kTours = 5;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr std::size_t kPlacesNamed = 4;

std::map<std::string, double> tour(std::string_view option = {}) {
    support::Process program(fmt::format("'{}' {}", TOUR_PROGRAM, option));
    const auto [exitCode, output] = program.finish();
    if (exitCode != 0) throw std::runtime_error(output);
    std::map<std::string, double> figures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::string name;
        double value = 0;
        // A line counts when it begins with a word and a number: "menu 0.02" gives menu the value
        // 0.02. Other lines are skipped, and a repeated name keeps its last value.
        if (std::istringstream(line) >> name >> value) figures[name] = value;
    }
    return figures;
}

std::vector<std::pair<double, std::string>> slowestPlacesFirst() {
    std::map<std::string, Samples> samples;
    for (int i = 0; i < kTours; ++i)
        for (const auto& [place, seconds] : tour()) samples[place].push_back(seconds);
    std::vector<std::pair<double, std::string>> places;
    places.reserve(samples.size());
    // The median comes first in the pair, so the sort orders by time and uses the name only for
    // ties.
    for (const auto& [place, seconds] : samples) places.emplace_back(median(seconds), place);
    std::ranges::sort(places, std::greater());
    return places;
}

}  // namespace

Rows measureScreens() {
    constexpr Target kTarget{.times = 2};
    const auto places = slowestPlacesFirst();
    // A place is late above 2 * 1/60 s, about 33.3 ms.
    const auto late = std::ranges::count_if(
        places, [&](const auto& place) { return place.first > kTarget.times * kFrameSeconds; });
    std::string note =
        fmt::format("{} of {} places are over the target; the slowest:", late, places.size());
    // With fewer than four places, at() throws here, before front() below could meet an empty
    // list.
    for (std::size_t i = 0; i < kPlacesNamed; ++i)
        note += fmt::format("\n    {:5.1f} ms  {}", places.at(i).first * 1e3, places.at(i).second);
    return {{"slowest scene or popup",
             "one 60 Hz frame",
             {places.front().first, kFrameSeconds},
             kMilliseconds,
             kTarget,
             note}};
}

Rows measureMemory() {
    // The temporary window program lives until the end of this statement, so it still exists while
    // its memory is read.
    const double bare = residentMegabytes(WindowProgram::bare().id());
    const auto game = tour("--memory");
    return {{"memory after every screen",
             "a bare SDL window",
             {game.at("visited"), bare},
             kMegabytes,
             {.plus = 100},
             fmt::format("resident; {:.0f} MB at its peak", game.at("peak"))},
            {"1,000 scene changes later",
             "before them",
             {game.at("changed"), game.at("visited")},
             kMegabytes,
             {.times = 1.02}}};
}

}  // namespace bench
