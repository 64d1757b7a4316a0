#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Protocol.h"

int main(int argc, char** argv) {
    drive::Driver::Options options;
    std::vector<int> size{640, 1136};
    CLI::App app("Plays Tavicard without a display, by commands on standard input.");
    app.add_option("--data-dir", options.dataFolder, "The folder of the saved game")->required();
    app.add_option("--seed", options.seed, "Makes the cards repeatable");
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->expected(2);
    app.add_option("--server", options.serverUrl, "A score server in place of the embedded one");
    CLI11_PARSE(app, argc, argv);

    try {
        options.size = {static_cast<float>(size[0]), static_cast<float>(size[1])};
        options.assetFolder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
        drive::Driver driver(options);
        drive::serve(driver, std::cin, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "tavicard-drive: " << error.what() << '\n';
        return 1;
    }
}
