/*
 * Converts the first frame of a GIF to PNG, in memory or in place on disk. Both ways report
 * failure by value: running out of memory is caught and becomes an empty result, like a GIF that
 * cannot be read.
 */
#include "platform/GifConverter.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/gif/GifReader.h"
#include "platform/gif/PngWriter.h"

namespace tavicard {
namespace {

// `work` must return an optional, as the empty answer has to fit its type.
auto unlessOutOfMemory(const auto& work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        engine::log("gifconv: fatal error, out of memory");
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> gifToPng(std::string_view gif) {
    return unlessOutOfMemory([&]() -> std::optional<std::string> {
        GifReader reader(gif);
        // Zero and negative answers both mean that there is no picture to write.
        if (reader.ReadGIF() <= 0) return std::nullopt;
        return PngWriter(reader.picture()).writePngImage();
    });
}

int gifConvertPng(const std::string& path) {
    std::error_code ignored;
    const std::string file = std::filesystem::absolute(path, ignored).string();
    const auto gif = unlessOutOfMemory([&] { return engine::files().read(file); });
    const auto png = gif ? gifToPng(*gif) : std::nullopt;
    // The file is written only once the whole PNG is ready, so a failed read or conversion never
    // touches it.
    return png && engine::Files::write(file, *png) ? 0 : 1;
}

}  // namespace tavicard
