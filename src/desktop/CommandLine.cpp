/*
 * Gives the desktop programs their shared start: reading options, finding the assets and turning
 * exceptions into an exit code. The option callbacks check their values while the parser runs and
 * throw on a bad one. Such an exception leaves `parse` and becomes a single line on standard error
 * if the caller runs inside `runProgram`.
 */
#include "desktop/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/ServerUrl.h"
#include "server/Password.h"

namespace tavicard {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

// The number must fill the whole piece. An empty piece, or one too large for an int, leaves
// `pixels` at 0, which the range check refuses.
float sideFrom(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, pixels).ptr == end && pixels >= kShortestSide &&
        pixels <= kLongestSide) {
        return static_cast<float>(pixels);
    }
    throw std::runtime_error(fmt::format("--size needs two numbers from {} to {}, as in 640x1136",
                                         kShortestSide, kLongestSide));
}

engine::Size sizeFrom(std::string_view text) {
    // For 640x1136 the pieces are 640 and 1136. Without an x the height is an empty text and is
    // refused, as is the second piece of 640x1136x2.
    const std::size_t cross = text.find('x');
    return {sideFrom(text.substr(0, cross)),
            sideFrom(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace

bool CommandLine::parse(CLI::App& parser, int argc, char** argv) {
    // The help shows the value that `dataFolder` holds at this moment, so a caller's default must
    // be set before `parse`.
    parser.add_option("--data-dir", dataFolder, "The folder of the saved game and the scores")
        ->type_name("DIR")
        ->capture_default_str();
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = sizeFrom(text); },
            "The size of the picture in pixels")
        ->type_name("WxH");
    parser
        .add_option_function<std::string>(
            "--server", [this](const std::string& url) { serverUrl = checkedServerUrl(url); },
            fmt::format("A shared score server, with its password in {}",
                        server::kPasswordVariable))
        ->type_name("URL");
    try {
        // Only requests such as help are caught here. The parser's real errors are runtime errors
        // too, and pass on to the caller.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return false;
    }
    if (dataFolder.empty()) throw std::runtime_error("name a data folder with --data-dir");
    return true;
}

std::string findAssetFolder() {
    // The link names the running program itself, whatever the working directory:
    // /opt/game/bin/play gives /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

int runProgram(const char* name, void (*program)(int argc, char** argv), int argc, char** argv) {
    try {
        program(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tavicard
