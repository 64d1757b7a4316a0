/*
 * Reads the command line, builds a `Launch` from it and runs the application. The default data
 * folder is filled in before parsing and stands unless parsing changes it. When `parse` answers
 * false, `play` returns before a `Launch` is made.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <SDL_misc.h>

#include "desktop/CommandLine.h"
#include "desktop/Devices.h"
#include "desktop/Launch.h"
#include "engine/core/Log.h"

namespace tavicard {
namespace {

constexpr const char* kProgramName = "tavicard";

/// By the XDG rules, which ignore a relative path. Empty for a user without a home.
std::string defaultDataFolder() {
    // An unset variable becomes an empty path, which is not absolute, so the next choice is tried.
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // XDG_DATA_HOME=/data gives /data/tavicard; without it, HOME=/home/me gives
    // /home/me/.local/share/tavicard.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / kProgramName;
    const auto home = folderIn("HOME");
    return home.empty() ? "" : home / ".local/share" / kProgramName;
}

void play(int argc, char** argv) {
    CLI::App parser("A card game for learning blackjack.", kProgramName);
    parser.set_version_flag("--version", "Tavicard " TAVICARD_VERSION);
    parser.add_flag_callback(
        "--verbose",
        [] { engine::setLogSink([](std::string_view line) { std::cerr << line << '\n'; }); },
        "Show diagnostics");
    parser.footer(fmt::format("{} and {} give the hosts of the blog and of profile pictures.",
                              OnlineServices::kBlogVariable, OnlineServices::kPictureVariable));
    CommandLine options{.dataFolder = defaultDataFolder()};
    if (!options.parse(parser, argc, argv)) return;

    // `openView` refers to `options`, which must therefore outlive `launch`; being declared
    // earlier, it is destroyed later.
    Launch launch(
        {.dataFolder = options.dataFolder,
         .assetFolder = findAssetFolder(),
         .serverUrl = options.serverUrl,
         .openView = [&options] { return openWindowAndSound(options.size); },
         .browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }});
    launch.application().run();
}

}  // namespace
}  // namespace tavicard

int main(int argc, char** argv) {
    return tavicard::runProgram(tavicard::kProgramName, tavicard::play, argc, argv);
}
