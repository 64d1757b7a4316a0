#include "output/Files.h"

#include <fstream>
#include <stdexcept>

#include <png.h>

namespace pictures {

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

void writePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
    }
}

}  // namespace pictures
