#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace CLI {
class App;
}

namespace tavicard {

/// The options that the game and the test driver have in common.
struct CommandLine {
    /// Adds them to the parser's own, and reads them all. Answers false when that was all there is
    /// to do, as with --help. Throws `std::runtime_error` with one line for a bad option.
    bool parse(CLI::App& parser, int argc, char** argv);

    std::string dataFolder;
    std::optional<engine::Size> size;
    std::string serverUrl;
};

/// The folder "assets" beside the folder that the running program lies in.
std::string findAssetFolder();

/// The exit code of `program`. What it throws becomes one line on standard error, and a failure.
int runProgram(const char* name, void (*program)(int argc, char** argv), int argc, char** argv);

}  // namespace tavicard
