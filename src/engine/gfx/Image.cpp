/*
 * Turns PNG, JPEG and wrapped PVR data into RGBA pixels, writes PNG, and squeezes or crops
 * pictures. The PNG, JPEG and sheet decoders hold the size a file claims against kMaxSide before
 * making room for its pixels, and a failed decode ends as an empty optional. JPEG data passes a
 * scan of its segments first, then SDL_image, and reaches its final form in fromSurface.
 */
#include "engine/gfx/Image.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// libpng, SDL and libdeflate write raw RGBA bytes onto arrays of Color, so a pixel must take
// exactly four bytes.
static_assert(sizeof(Color) == 4);

// Both read as much of the number as there is, so a short file gives a wrong value and no crash.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    // The value is put together by shifts and the swap is unconditional, so the result is the same
    // on any host.
    return SDL_Swap32(bigEndian(bytes, at, 4));
}

bool isAcceptableSize(std::uint32_t width, std::uint32_t height) {
    // With both sides bounded first, width times height stays within 4096 * 4096, or 16,777,216
    // pixels.
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

Image blankImage(std::uint32_t width, std::uint32_t height) {
    return {static_cast<int>(width), static_cast<int>(height),
            Image::Pixels(std::size_t{width} * height)};
}

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on the early returns. After a finished read that state is already gone,
    // and the second call does nothing.
    const std::unique_ptr<png_image, decltype(&png_image_free)> guard(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) ||
        !isAcceptableSize(png.width, png.height))
        return std::nullopt;
    // Has to stand between the two reading calls: the first fills in the file's own format, the
    // second converts to the one it finds here.
    png.format = PNG_FORMAT_RGBA;
    Image image = blankImage(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

// The decoder would allocate whatever the header asks for, and paints a cut-off picture grey.
bool isWholeJpegOfAcceptableSize(std::string_view bytes) {
    // Walks the segments from behind the two-byte start marker to the first frame header. Past the
    // end bigEndian gives 0, which ends the loop.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // Markers C0 to CF start a frame, except C4, C8 and CC. Those are the multiples of four,
        // as is C0, which is therefore let in by name.
        const bool startsFrame = marker >> 4 == 0xC && (marker == 0xC0 || marker % 4 != 0);
        if (startsFrame)
            return isAcceptableSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)) &&
                   bytes.find("\xFF\xD9", at) != std::string_view::npos;
        // These markers stand alone, so there is no length to skip by, and the picture is refused.
        const bool hasNoLength = marker <= 1 || (marker >= 0xD0 && marker <= 0xD9);
        if (hasNoLength) return false;
        // An FF behind an FF is padding, so it moves on one byte. Otherwise the length counts its
        // own two bytes but not the marker's: a segment at 2 with length 16 leads to 20. Even a
        // length of 0 advances, so the loop cannot stall.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return false;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    if (!isWholeJpegOfAcceptableSize(bytes)) return std::nullopt;
    // The stream reads `bytes` in place. SDL_TRUE makes the loader close it on success and failure
    // alike, and fromSurface turns a null result into none.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Image::fromSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG"));
}

// Colours count by their alpha, so that what is transparent does not tint its neighbours.
Color averageOf(const Image& image, int left, int top, int right, int bottom) {
    std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = image.at(x, y);
            const std::uint64_t weight = pixel.a;
            red += pixel.r * weight;
            green += pixel.g * weight;
            blue += pixel.b * weight;
            alpha += weight;
        }
    }
    const auto mean = [](std::uint64_t sum, std::uint64_t count) {
        return static_cast<std::uint8_t>(count > 0 ? sum / count : 0);
    };
    const auto area = static_cast<std::uint64_t>(right - left) * (bottom - top);
    // Colours are divided by the summed alpha, alpha by the number of pixels. An opaque red pixel
    // beside a fully transparent green one gives pure red with alpha 127. Where everything is
    // transparent the alpha sum is 0, and `mean` answers 0 instead of dividing.
    return {mean(red, alpha), mean(green, alpha), mean(blue, alpha), mean(alpha, area)};
}

bool inflateExactly(std::string_view packed, std::span<std::byte> into) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // Given no place to report the actual size, libdeflate succeeds only if the output fills
    // `into` exactly, so data that is too short fails as well as data that is too long.
    return inflater &&
           libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), into.data(),
                                      into.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8\xFF")) return decodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Image> Image::decodeSheet(std::string_view bytes) {
    constexpr std::size_t kWrapperSize = 16;
    constexpr std::size_t kHeaderSize = 52;
    constexpr std::size_t kHeaderPixels = kHeaderSize / sizeof(Color);
    if (bytes.size() < kWrapperSize || !bytes.starts_with("CCZ!")) return std::nullopt;
    const std::size_t length = bigEndian(bytes, 12, 4) / sizeof(Color);
    // The length comes from the file and decides the allocation below, so it is limited first. It
    // counts in pixels, of which the 52-byte header takes 13.
    if (length < kHeaderPixels || length > kHeaderPixels + std::size_t{kMaxSide} * kMaxSide)
        return std::nullopt;

    // It inflates only in one piece, so the header lands in front of the pixels.
    Pixels pixels(length);
    if (!inflateExactly(bytes.substr(kWrapperSize), std::as_writable_bytes(std::span(pixels))))
        return std::nullopt;
    const std::string_view header(reinterpret_cast<const char*>(pixels.data()), kHeaderSize);
    const std::uint32_t height = littleEndian(header, 24);
    const std::uint32_t width = littleEndian(header, 28);
    const bool isPlainRgba = header.starts_with("PVR\3") && header.substr(8, 8) == "rgba\b\b\b\b"sv;
    // The length must be that of the header and one picture. Mipmaps or metadata would take
    // further bytes, so a sheet that has them is refused.
    if (!isPlainRgba || !isAcceptableSize(width, height) ||
        length != kHeaderPixels + std::size_t{width} * height)
        return std::nullopt;

    // Moves the pixels to the front of the buffer. `header` is a view into that buffer, so it must
    // not be read after this.
    pixels.erase(pixels.begin(), pixels.begin() + kHeaderPixels);
    return Image{static_cast<int>(width), static_cast<int>(height), std::move(pixels)};
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
    // Owned before anything is checked, so each return frees the surface.
    const Surface source(surface, SDL_FreeSurface);
    if (!source) return std::nullopt;
    Image image = blankImage(source->w, source->h);
    // RGBA32 means the bytes r, g, b, a in memory on any host, which is how Color lays them out.
    // The target rows are packed, while the source may pad its own up to `pitch`.
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels,
                          source->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                          source->w * 4) != 0)
        return std::nullopt;
    return image;
}

std::string Image::encodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, so one write is enough. The write then puts the true length here, and the
    // string is cut to it, or to nothing if writing failed.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    const bool written =
        png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr);
    bytes.resize(written ? length : 0);
    return bytes;
}

// Each side is limited by itself, so the aspect may change: 200 by 50 shrunk to 100 becomes 100 by
// 50.
Image Image::shrunkTo(int side) const {
    return squeezedTo(std::min(width, side), std::min(height, side));
}

Image Image::squeezedTo(int columns, int rows) const {
    Image small{columns, rows, {}};
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            // Neighbouring blocks share their bounds, so no source pixel is left out or counted
            // twice: 5 columns squeezed to 2 are split into 0 to 2 and 2 to 5. Going row by row
            // keeps the appended pixels in the order that `at` expects.
            small.pixels.push_back(
                averageOf(*this, x * width / small.width, y * height / small.height,
                          (x + 1) * width / small.width, (y + 1) * height / small.height));
        }
    }
    return small;
}

Image Image::cropped(int left, int top, int columns, int rows) const {
    Image part = blankImage(columns, rows);
    // In a picture 10 wide, left 2 and top 1 start the copy at index 12, and each further row
    // starts 10 later.
    for (std::ptrdiff_t y = 0; y < rows; ++y)
        std::copy_n(pixels.begin() + (top + y) * width + left, columns,
                    part.pixels.begin() + y * columns);
    return part;
}

// A picture without pixels counts as opaque.
bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

}  // namespace engine
