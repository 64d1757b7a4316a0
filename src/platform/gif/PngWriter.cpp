/*
 * Encodes a decoded GIF picture as a PNG held in a string, through libpng. The constructor chooses
 * the format and creates the libpng structures; writePngImage then prepares rows and comments in
 * ordinary C++, and only afterwards enters writeChunks, where libpng does its work. Any libpng
 * error there ends in jumpOut, which jumps back to the setjmp in writeChunks and makes the result
 * empty. Rows and comments are kept as pointers, so the buffers behind them must stay put until
 * writing is over.
 */
#include "platform/gif/PngWriter.h"

#include <algorithm>
#include <csetjmp>
#include <span>

#include <png.h>

#include "engine/core/Log.h"
#include "platform/gif/Interlace.h"

namespace tavicard {
namespace {

// A GIF's pixels are (aspect ratio + 15) / 64 times as wide as high; 0 says nothing.
constexpr int kAspectOffset = 15;
constexpr int kAspectDivisor = 64;
// This is 49, since (49 + 15) / 64 is 1.
constexpr int kSquareAspect = kAspectDivisor - kAspectOffset;

constexpr std::size_t kCompressCommentsFrom = 500;

constexpr int kRgbSamples = 3;
constexpr int kRgbaSamples = 4;
/// Where red, green, blue and alpha sit in a `GifArgb`, in the order in which PNG wants them.
constexpr std::array kChannelShifts{16, 8, 0, 24};

void logMessage(png_structp, const char* message) {
    engine::log("gifconv: libpng: {}", message);
}

// libpng requires that its error handler does not return, so control goes back to the setjmp in
// writeChunks.
[[noreturn]] void jumpOut(png_structp png, const char* message) {
    logMessage(png, message);
    png_longjmp(png, 1);
}

void appendOutput(png_structp png, png_bytep bytes, std::size_t size) {
    try {
        // The pointer is the `output_` that writeChunks registers.
        static_cast<std::string*>(png_get_io_ptr(png))
            ->append(reinterpret_cast<const char*>(bytes), size);
        return;
    } catch (const std::bad_alloc&) {
        // An exception must not pass through libpng, nor a long jump leave a handler.
    }
    png_error(png, "out of memory");
}

// The chunk only borrows both strings. The casts are needed because libpng declares the fields
// without const.
png_text textChunk(const char* key, const char* text, bool compressed) {
    return {.compression = compressed ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE,
            .key = const_cast<char*>(key),
            .text = const_cast<char*>(text)};
}

bool worthCompressing(const std::string& comment) {
    if (comment.empty()) return false;
    // A last byte that is zero or outside ASCII is not counted: 500 bytes ending in a zero count
    // as 499 and stay uncompressed.
    const bool endsInAscii = static_cast<signed char>(comment.back()) > 0;
    return comment.size() - (endsInAscii ? 0 : 1) >= kCompressCommentsFrom;
}

/// libpng reads whichever of the two fields the colour type calls for.
png_color_16 colorOf(std::uint8_t sample) {
    return {.index = sample, .gray = sample};
}

png_color_16 colorOf(GifColor color) {
    return {.red = color.red, .green = color.green, .blue = color.blue};
}

int samplesPerPixel(const PngFormat& format) {
    if (!format.truecolor) return 1;
    return format.alpha ? kRgbaSamples : kRgbSamples;
}

int colorType(const PngFormat& format) {
    if (format.truecolor) return format.alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    return format.isGray() ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE;
}

}  // namespace

PngWriter::PngWriter(const GifPicture& picture)
    : picture_(picture),
      format_(PngFormat::choose(picture)),
      png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, logMessage)),
      info_(png_create_info_struct(png_)) {}

PngWriter::~PngWriter() {
    png_destroy_write_struct(&png_, &info_);
}

std::optional<std::string> PngWriter::writePngImage() {
    prepareRows();
    prepareComments(picture_.elementsBefore);
    prepareComments(picture_.elementsAfter);
    // The check comes first because writeChunks uses `png_` at once, for its jump buffer.
    if (!info_ || !writeChunks()) return std::nullopt;
    return std::move(output_);
}

void PngWriter::prepareRows() {
    const GifImage& image = picture_.image;
    if (format_.truecolor) {
        prepareTruecolor();
    } else {
        prepareSamples();
    }
    const std::size_t rowSize = std::size_t{1} * image.width * samplesPerPixel(format_);
    for (int row = 0; row < image.height; ++row) {
        // Rows are gathered from top to bottom as libpng wants them, while an interlaced image
        // stores them in another order. `samples_` must have its final size by now, or these
        // pointers would dangle.
        const int storedRow = image.interlaced ? interlace_line(image.height, row) : row;
        displayRows_.push_back(samples_.data() + storedRow * rowSize);
    }
}

void PngWriter::prepareSamples() {
    const GifImage& image = picture_.image;
    // Each pixel takes a whole byte here, even at 1 bit; libpng packs them later.
    samples_.resize(image.pixels.size());
    std::ranges::transform(image.pixels, samples_.begin(),
                           [this](std::uint8_t index) { return format_.samples[index]; });
}

void PngWriter::prepareTruecolor() {
    // Without alpha only the first three shifts are used. A pixel 0xFF102030 gives 0x10, 0x20,
    // 0x30 and, with alpha, 0xFF.
    const auto shifts = std::span(kChannelShifts).first(samplesPerPixel(format_));
    samples_.reserve(picture_.truecolor.size() * shifts.size());
    for (const GifArgb pixel : picture_.truecolor) {
        for (const int shift : shifts)
            samples_.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
}

void PngWriter::prepareComments(const std::vector<GifElement>& elements) {
    for (const auto& [type, data] : elements) {
        if (type != GifElement::Type::Comment) continue;
        // The text points into the picture's own string, one reason why the picture must outlive
        // the writer.
        comments_.push_back(textChunk("Comment", data.c_str(), worthCompressing(data)));
    }
}

bool PngWriter::writeChunks() {
    // Must come before the other libpng calls, as an error in one of them jumps here; setjmp then
    // returns a second time, with 1.
    if (setjmp(png_jmpbuf(png_))) return false;
    // The empty flush function is needed: libpng's default one would treat the string as a stdio
    // file.
    png_set_write_fn(png_, &output_, appendOutput, [](png_structp) {});
    setHeader();
    if (!format_.palette.empty()) setPalette();
    setSpecialColors();
    setSoftware();
    // Writes what has been set so far, so header, palette and special colours have to be set
    // above.
    png_write_info(png_, info_);

    writeExtensions(picture_.elementsBefore);
    // libpng wants transformations set after the info is written and before the first row.
    png_set_packing(png_);
    png_write_image(png_, displayRows_.data());
    writeExtensions(picture_.elementsAfter);

    // Set only after the image, so that png_write_end puts the comments behind it.
    png_set_text(png_, info_, comments_.data(), static_cast<int>(comments_.size()));
    png_write_end(png_, info_);
    return true;
}

void PngWriter::setHeader() {
    const GifImage& image = picture_.image;
    // The still fills the screen, with every image drawn at its place, so no offset is written.
    png_set_IHDR(png_, info_, image.width, image.height, format_.bitDepth, colorType(format_),
                 image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (const int aspect = picture_.screen.aspectRatio; aspect != 0 && aspect != kSquareAspect) {
        png_set_pHYs(png_, info_, aspect + kAspectOffset, kAspectDivisor, PNG_RESOLUTION_UNKNOWN);
    }
}

void PngWriter::setPalette() {
    std::array<png_color, kMaxGifColors> palette{};
    std::ranges::transform(format_.palette, palette.begin(), [](GifColor color) {
        return png_color{color.red, color.green, color.blue};
    });
    png_set_PLTE(png_, info_, palette.data(), static_cast<int>(format_.palette.size()));
}

void PngWriter::setSpecialColors() {
    // At most one of the two is set: the colour for true colour, the sample for gray and palettes.
    if (format_.backgroundSample || format_.backgroundColor) {
        const png_color_16 background = format_.backgroundColor
                                            ? colorOf(*format_.backgroundColor)
                                            : colorOf(*format_.backgroundSample);
        png_set_bKGD(png_, info_, &background);
    }
    if (format_.transparentSample) {
        // One alpha is enough for a palette, whose transparent entry is the first; the entries
        // after it count as opaque. For gray levels libpng uses `level` instead.
        const png_byte firstAlpha = 0;
        const png_color_16 level = colorOf(*format_.transparentSample);
        png_set_tRNS(png_, info_, &firstAlpha, 1, &level);
    }
}

void PngWriter::setSoftware() {
    const png_text software = textChunk("Software", "gifconv version", false);
    png_set_text(png_, info_, &software, 1);
}

void PngWriter::writeExtensions(const std::vector<GifElement>& elements) {
    for (const auto& [type, data] : elements) {
        // Comments are left out here because they are written as text chunks.
        if (type == GifElement::Type::Comment) continue;
        const char* name = type == GifElement::Type::GraphicControl ? "gIFg" : "gIFx";
        png_write_chunk(png_, reinterpret_cast<png_const_bytep>(name),
                        reinterpret_cast<png_const_bytep>(data.data()), data.size());
    }
}

}  // namespace tavicard
