/*
 * Turns the command line into driver options and lets one driver serve commands read from standard
 * input, answering on standard output.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "desktop/CommandLine.h"
#include "drive/Protocol.h"

namespace {

constexpr const char* kProgramName = "tavicard-drive";

void run(int argc, char** argv) {
    drive::Driver::Options options;
    CLI::App parser("Plays Tavicard without a display, by commands on standard input.",
                    kProgramName);
    parser.add_option("--seed", options.seed, "Makes the cards repeatable");
    tavicard::CommandLine common;
    // When parse answers false the program ends here, before any driver exists.
    if (!common.parse(parser, argc, argv)) return;

    options.dataFolder = common.dataFolder;
    options.assetFolder = tavicard::findAssetFolder();
    // A size left out on the command line keeps the driver's own default.
    options.size = common.size.value_or(options.size);
    options.serverUrl = common.serverUrl;
    drive::Driver driver(options);
    drive::serve(driver, std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    return tavicard::runProgram(kProgramName, run, argc, argv);
}
