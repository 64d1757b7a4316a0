#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <thread>
#include <vector>

#include "catalogue/Catalogue.h"
#include "output/Files.h"
#include "output/FontFiles.h"
#include "output/SheetFiles.h"

namespace {

using namespace pictures;
using Job = std::function<void()>;

void runInParallel(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

void makeEverything(const std::filesystem::path& folder) {
    const std::filesystem::path fonts = folder / "fonts";
    std::filesystem::create_directories(fonts);

    std::vector<Job> jobs;
    for (const Sheet& sheet : allSheets()) jobs.emplace_back([=] { writeSheet(folder, sheet); });
    for (const Picture& picture : loosePictures()) {
        jobs.emplace_back([=] { writePng(folder / picture.name, render(picture)); });
    }
    for (const BitmapFont& font : bitmapFonts()) {
        jobs.emplace_back([=] { writeBitmapFont(fonts, font); });
    }
    runInParallel(jobs);
    writeAliases(fonts / "aliases.txt", fontAliases());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture-maker ASSET_FOLDER\n";
        return 2;
    }
    try {
        makeEverything(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "picture-maker: " << error.what() << '\n';
        return 1;
    }
}
