/*
 * Parses a GIF from front to back: signature, screen, then a loop over extensions and images up to
 * the trailer. A graphic control leaves its transparent index and its wait in members, which the
 * next image takes and clears. Images up to the first one with a delay are drawn into `still_`;
 * later ones are decoded only to check and count them. A step that fails returns false, and that
 * ends the whole read with -1.
 */
#include "platform/gif/GifReader.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "platform/gif/GifComment.h"
#include "platform/gif/LzwDecoder.h"

namespace tavicard {
namespace {

constexpr char kExtensionIntroducer = '!';
constexpr char kImageIntroducer = ',';
constexpr char kTrailer = ';';

constexpr std::size_t kSignatureBytes = 6;
constexpr std::size_t kScreenDescriptorBytes = 7;
constexpr std::size_t kImageDescriptorBytes = 9;
constexpr std::size_t kGraphicControlBytes = 4;
constexpr std::size_t kBytesPerColor = 3;

// The flags of a screen or an image.
constexpr int kHasColorMap = 0x80;
constexpr int kInterlaced = 0x40;
constexpr int kColorMapSizeMask = 0x07;

// The flags of a graphic control.
constexpr int kHasTransparency = 0x01;
constexpr int kWaitsForInput = 0x02;
constexpr int kDisposalMask = 0x1C;
constexpr int kDisposalShift = 2;

constexpr std::string_view kEndedEarly = "EOF / read error on image data";

// Answers false so that a caller can log the reason and give up in one return statement.
bool fail(std::string_view reason) {
    engine::log("gifconv: {}", reason);
    return false;
}

std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

// The low byte comes first: 0x2C 0x01 gives 0x012C, which is 300.
int wordAt(std::string_view bytes, std::size_t offset) {
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

// The three low bits give 2 colours for 0 and 256 for 7, so a map cannot outgrow `kMaxGifColors`.
int colorMapSize(int flags) {
    return 2 << (flags & kColorMapSizeMask);
}

/// For a file that brings no colours: eight hues, over and over, ever darker.
GifColorMap defaultColorMap(int size) {
    GifColorMap map{.size = size};
    for (int index = 0; index < kMaxGifColors; ++index) {
        // Each group of eight is darker than the last by 8: index 10 gives v = 248 - 8 = 240 and
        // hue 2, so (240, 0, 0). From 248 on the formula would reach 0 and turn all eight hues
        // black, hence the 4.
        const auto v = static_cast<std::uint8_t>(index < 248 ? 248 - index / 8 * 8 : 4);
        const GifColor hues[]{{0, 0, 0}, {v, v, v}, {v, 0, 0}, {0, v, 0},
                              {0, 0, v}, {v, v, 0}, {v, 0, v}, {0, v, v}};
        map.colors[index] = hues[index % 8];
    }
    return map;
}

std::string joined(const std::vector<std::string_view>& blocks) {
    std::string bytes;
    for (const std::string_view block : blocks) bytes += block;
    return bytes;
}

}  // namespace

int GifReader::ReadGIF() {
    if (readSignature() && readScreen() && readBlocks()) {
        // A file that reaches its trailer without an image has no `still_` to finish; it answers
        // 0.
        if (imageCount_ > 0) still_->finish(picture_);
        return imageCount_;
    }
    logSummary();
    return -1;
}

bool GifReader::readSignature() {
    const auto signature = stream_.read(kSignatureBytes);
    if (!signature) return fail("error reading magic number");
    if (!signature->starts_with("GIF")) return fail("not a GIF file");
    if (signature != "GIF87a" && signature != "GIF89a") {
        engine::log("gifconv: bad version number, not '87a' or '89a', trying anyway");
    }
    return true;
}

bool GifReader::readScreen() {
    const auto fields = stream_.read(kScreenDescriptorBytes);
    if (!fields) return fail("failed to read screen descriptor");
    GifScreen& screen = picture_.screen;
    screen.width = wordAt(*fields, 0);
    screen.height = wordAt(*fields, 2);
    // `screenHolding` depends on this check: it clamps between these sides and `kMaxSide`, and
    // `std::clamp` needs a lower bound that does not exceed the upper.
    if (screen.width > kMaxSide || screen.height > kMaxSide) return fail("screen too large");
    const int flags = byteAt(*fields, 4);
    screen.aspectRatio = byteAt(*fields, 6);
    if (!(flags & kHasColorMap)) {
        screen.colorMap = defaultColorMap(colorMapSize(flags));
        return true;
    }
    screen.backgroundIndex = byteAt(*fields, 5);
    return readColorMap(screen.colorMap, flags, "global");
}

bool GifReader::readColorMap(GifColorMap& map, int flags, std::string_view scope) {
    // Starts from a fresh map, so a local one keeps none of the screen's colours that `readImage`
    // put there.
    map = {.size = colorMapSize(flags)};
    for (int index = 0; index < map.size; ++index) {
        const auto color = stream_.read(kBytesPerColor);
        if (!color) {
            engine::log("gifconv: bad colormap");
            return fail(fmt::format("error reading {} colormap", scope));
        }
        map.colors[index] = {byteAt(*color, 0), byteAt(*color, 1), byteAt(*color, 2)};
    }
    return true;
}

bool GifReader::readBlocks() {
    while (const auto introducer = stream_.readByte()) {
        switch (*introducer) {
            case kExtensionIntroducer:
                if (!readExtension()) return false;
                break;
            case kImageIntroducer:
                if (!readImage()) return false;
                break;
            case kTrailer: return true;
            default: return fail(fmt::format("bogus character 0x{:02x}", *introducer));
        }
    }
    // Reached when the bytes run out before the trailer, which is a failure even if each image was
    // whole.
    return fail(kEndedEarly);
}

bool GifReader::readExtension() {
    const auto label = stream_.readByte();
    if (!label) return fail("EOF / read error on extension function code");
    // The whole chain is read before the label is looked at, so the stream stands at the next
    // introducer whatever the label is.
    const auto blocks = stream_.readDataBlocks();
    if (!blocks) return fail(kEndedEarly);

    using enum GifElement::Type;
    switch (GifElement::Type{*label}) {
        // The text itself is dropped, but it uses up the graphic control before it, which must not
        // pass on to the next image.
        case PlainText: forgetGraphicControl(); return true;
        case GraphicControl: takeGraphicControl(joined(*blocks)); return true;
        case Comment: keep(Comment, commentText(*blocks)); return true;
        case Application: keep(Application, joined(*blocks)); return true;
    }
    // Later versions may add labels; their sub-blocks are skipped like those of any other.
    return true;
}

void GifReader::takeGraphicControl(std::string fields) {
    // Pads a short block with zeros and cuts a long one, so the fixed offsets below exist.
    fields.resize(kGraphicControlBytes);
    const int flags = byteAt(fields, 0);
    if (flags & kHasTransparency) nextTransparentIndex_ = byteAt(fields, 3);
    nextWaits_ = wordAt(fields, 1) != 0;

    // Flags of 0x09 have the transparency bit set and give disposal (0x09 & 0x1C) >> 2 = 2.
    const auto disposal = static_cast<char>((flags & kDisposalMask) >> kDisposalShift);
    const char waitsForInput = flags & kWaitsForInput ? 1 : 0;
    if (disposal != 0 || waitsForInput != 0 || wordAt(fields, 1) != 0) {
        // The delay arrives low byte first, so its two bytes change places. A control that only
        // sets transparency is not kept, since the image carries that index itself.
        keep(GifElement::Type::GraphicControl, {disposal, waitsForInput, fields[2], fields[1]});
    }
}

void GifReader::forgetGraphicControl() {
    nextTransparentIndex_.reset();
    nextWaits_ = false;
}

void GifReader::keep(GifElement::Type type, std::string data) {
    // A graphic control after the first frame belongs to an image that the still does not show.
    if (firstFrameEnded_ && type == GifElement::Type::GraphicControl) return;
    // An element first counts as coming after the still; the next image that is drawn moves all
    // that has gathered to `elementsBefore`.
    picture_.elementsAfter.push_back({type, std::move(data)});
}

// As browsers do, a screen that is smaller than the first image grows to hold it.
const GifScreen& GifReader::screenHolding(const GifImage& first) {
    GifScreen& screen = picture_.screen;
    // A screen 100 wide whose first image is 90 wide at left 20 becomes 110 wide; the lower bound
    // keeps it from shrinking.
    screen.width = std::clamp(first.left + first.width, screen.width, kMaxSide);
    screen.height = std::clamp(first.top + first.height, screen.height, kMaxSide);
    return screen;
}

bool GifReader::readImage() {
    const auto fields = stream_.read(kImageDescriptorBytes);
    if (!fields) return fail("couldn't read left/top/width/height");
    const int flags = byteAt(*fields, 8);
    GifImage image{.left = wordAt(*fields, 0),
                   .top = wordAt(*fields, 2),
                   .width = wordAt(*fields, 4),
                   .height = wordAt(*fields, 6),
                   .interlaced = (flags & kInterlaced) != 0,
                   .colorMap = picture_.screen.colorMap,
                   .transparentIndex = nextTransparentIndex_};
    // Copied before the reset, because a control holds for one image only and the value is needed
    // once the image is drawn.
    const bool waits = nextWaits_;
    forgetGraphicControl();
    if ((flags & kHasColorMap) && !readColorMap(image.colorMap, flags, "local")) return false;
    // The size is admitted first, so an image over the limits is turned down before memory is
    // reserved for its pixels.
    if (!admit(image) || !readImageData(image)) return false;

    ++imageCount_;
    if (firstFrameEnded_) return true;
    // Has to come before the image is moved into `draw`. Later images cannot widen the screen.
    if (!still_) still_.emplace(screenHolding(image));
    still_->draw(std::move(image));
    std::ranges::move(picture_.elementsAfter, std::back_inserter(picture_.elementsBefore));
    picture_.elementsAfter.clear();
    // Set after drawing, since the image that waits still belongs to the first frame.
    firstFrameEnded_ = waits;
    return true;
}

bool GifReader::admit(const GifImage& image) {
    if (image.width > kMaxSide || image.height > kMaxSide) return fail("image too large");
    // Both sides are at most 4096 here, so the product is at most 16,777,216 and fits an int. The
    // sum runs over the whole file: three images of that size make 50,331,648, and a fourth brings
    // 67,108,864 and fails.
    pixelCount_ += image.width * image.height;
    return pixelCount_ <= kMaxPixelsInAllImages || fail("too many pixels in all images");
}

bool GifReader::readImageData(GifImage& image) {
    const auto minimumCodeSize = stream_.readByte();
    if (!minimumCodeSize) return fail(kEndedEarly);

    LzwDecoder decoder(stream_, *minimumCodeSize);
    const auto size = static_cast<std::size_t>(image.width) * image.height;
    image.pixels.reserve(size);
    while (image.pixels.size() < size) {
        const int index = decoder.lzwReadByte();
        // The limit is the map's size, not the 256 entries of its array. It also keeps the index
        // within the byte it is cast to below.
        if (index == LzwDecoder::kNoMore || index >= image.colorMap.size) {
            // An image that breaks off before its first pixel does not count as partial data in
            // `logSummary`.
            brokeInsideImage_ = !image.pixels.empty();
            return index == LzwDecoder::kNoMore ? false
                                                : fail("reference to undefined colormap entry");
        }
        image.pixels.push_back(static_cast<std::uint8_t>(index));
    }
    decoder.skipRest();
    return true;
}

// Builds one line, such as "2 complete images and partial data of a broken image", and logs
// nothing when there is neither.
void GifReader::logSummary() const {
    std::string read;
    if (imageCount_ > 0) {
        read = fmt::format("{} complete image{} ", imageCount_, imageCount_ == 1 ? "" : "s");
    }
    if (imageCount_ > 0 && brokeInsideImage_) read += "and ";
    if (brokeInsideImage_) read += "partial data of a broken image";
    if (!read.empty()) engine::log("gifconv: image reading error, read {}", read);
}

}  // namespace tavicard
