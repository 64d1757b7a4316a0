/*
 * Decodes a PNG through libpng's simplified interface, as a check on pictures that is independent
 * of the code under test.
 */
#include "platform/gif/DecodedPng.h"

#include <png.h>

namespace support {

std::optional<DecodedPng> DecodedPng::from(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr);
    // A mere warning is refused as well.
    if (image.warning_or_error != 0) return std::nullopt;

    DecodedPng png{static_cast<int>(image.width), static_cast<int>(image.height)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const std::uint32_t color = rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2];
        // Full transparency hides whatever colour is stored beneath it. Any other alpha is
        // ignored.
        png.pixels.push_back(rgba[i + 3] == 0 ? kClear : color);
    }
    return png;
}

}  // namespace support
