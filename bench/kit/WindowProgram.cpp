/*
 * Starts a program with the present probe preloaded and waits until the probe reports the first
 * frame. So the time that the constructor takes is the time of the launch, and the object stands
 * for a program with its window up. The destructor asks it to end.
 */
#include "kit/WindowProgram.h"

#include <csignal>

#include <fmt/core.h>

namespace bench {

WindowProgram WindowProgram::bare() {
    return WindowProgram("'" BARE_WINDOW_PROGRAM "'");
}

WindowProgram WindowProgram::game(const std::string& dataFolder) {
    return WindowProgram(
        fmt::format("'{}' --size 640x1136 --data-dir '{}'", GAME_PROGRAM, dataFolder));
}

WindowProgram::WindowProgram(const std::string& command)
    : process_(fmt::format("env LD_PRELOAD='{}' {}", PRESENT_PROBE, command)) {
    constexpr std::string_view kReport = "presented by ";
    std::string line;
    while (!line.starts_with(kReport)) line = process_.readLine();
    // The probe prints the id from inside the program: "presented by 4321" gives 4321. Other
    // output before that line is skipped.
    id_ = std::stoi(line.substr(kReport.size()));
}

WindowProgram::~WindowProgram() {
    process_.stopWith(SIGTERM);
}

}  // namespace bench
