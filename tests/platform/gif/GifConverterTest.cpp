/*
 * Tests the conversion of a GIF into a still PNG, from single LZW codes up to replacing a file on
 * disk. GifBuilder makes the input, Converted runs gifToPng() and takes the result apart, and the
 * pixels, read back by libpng, are compared with those worked out by shownPixels(). Since the form
 * of the PNG matters as well, many tests also look at its colour type, bit depth and chunks.
 * Damaged or oversized input must give no PNG at all, and a file that can't be converted must stay
 * as it was.
 */
#include <csignal>
#include <filesystem>
#include <numeric>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/GifConverter.h"
#include "platform/gif/DecodedPng.h"
#include "platform/gif/GifReader.h"
#include "platform/gif/Interlace.h"
#include "support/GifBuilder.h"
#include "support/TempFolder.h"

namespace tavicard {
namespace {

using namespace std::string_literals;
using namespace testing;
using support::DecodedPng;
using support::GifBuilder;
using support::GifColors;
using support::GifFrame;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGold = 0xFFD700;
constexpr std::uint32_t kClear = DecodedPng::kClear;
const GifColors kFourColors{kRed, kGreen, kBlue, kGold};

constexpr int kPlainText = 0x01, kGraphicControl = 0xF9, kComment = 0xFE, kApplication = 0xFF;
constexpr int kGray = 0, kRgb = 2, kPalette = 3, kRgba = 6;

/// `count` colours, each `step` beyond the one before.
GifColors ramp(int count, std::uint32_t step) {
    GifColors colors;
    // The mask keeps 24 bits, so a long ramp wraps round. With an odd step, up to 256 colours
    // still remain distinct. ramp(4, 0x555555) gives 0x000000, 0x555555, 0xAAAAAA and 0xFFFFFF.
    for (int i = 0; i < count; ++i) colors.push_back(i * step & 0xFFFFFF);
    return colors;
}

GifFrame noise(int width, int height, int colorCount) {
    // The generator has its default seed, so each run of the tests sees the same pixels.
    std::minstd_rand random;
    GifFrame frame{width, height, std::vector<std::uint8_t>(width * height)};
    for (std::uint8_t& index : frame.pixels) index = random() % colorCount;
    return frame;
}

GifColors shownPixels(const GifFrame& frame, const GifColors& colors) {
    GifColors shown;
    for (int i = 0; i < frame.width * frame.height; ++i) {
        // A list shorter than the frame is repeated, so {3} fills a frame of any size. A frame
        // without a transparent index never matches in the next line, because an empty optional
        // equals no number.
        const std::uint8_t index = frame.pixels[i % frame.pixels.size()];
        shown.push_back(index == frame.transparentIndex ? kClear : colors[index]);
    }
    return shown;
}

/// The PNG that a GIF becomes, taken apart.
struct Converted {
    explicit Converted(const GifBuilder& gif) : Converted(gif.bytes()) {}
    explicit Converted(const std::string& gif) {
        // value() throws if the conversion was refused, here as well as for the decoding below, so
        // a test never goes on with an empty picture.
        const std::string png = gifToPng(gif).value();
        const DecodedPng decoded = DecodedPng::from(png).value();
        width = decoded.width;
        pixels = decoded.pixels;
        // Chunks follow the signature of 8 bytes. Each has a length of 4 bytes with the highest
        // first, a name of 4, its data and a checksum of 4, hence size + 12. IHDR has 13 bytes of
        // data, so the second chunk starts at 8 + 25 = 33.
        for (std::size_t at = 8; at < png.size();) {
            std::size_t size = 0;
            for (const std::uint8_t byte : png.substr(at, 4)) size = size << 8 | byte;
            chunks.emplace_back(png.substr(at + 4, 4), png.substr(at + 8, size));
            at += size + 12;
        }
    }

    std::vector<std::string> all(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& [chunkName, data] : chunks) {
            if (chunkName == name) found.push_back(data);
        }
        return found;
    }
    // In IHDR the width and height take bytes 0 to 7, followed by the bit depth, the colour type
    // and, at byte 12, the interlace method.
    int bitDepth() const { return all("IHDR")[0][8]; }
    int colorType() const { return all("IHDR")[0][9]; }
    bool interlaced() const { return all("IHDR")[0][12] == 1; }

    int width = 0;
    GifColors pixels;
    std::vector<std::pair<std::string, std::string>> chunks;
};

TEST(GifConverter, ReadsAFileFromAnotherEncoder) {
    // Written out by hand, so that the reader is not tested on GifBuilder's output alone. The
    // image is 3 by 5, and its table holds black, 254 equal grays and white.
    const auto gif =
        "GIF89a\x03\0\x05\0\xF7\0\0"s + "\0\0\0"s + std::string(254 * 3, '\x80') + "\xFF\xFF\xFF" +
        ",\0\0\0\0\x03\0\x05\0\0\x08\x0B\x00\x51\xFC\x1B\x28\x70\xA0\xC1\x83\x01\x01\0;"s;
    GifColors expected(15, 0xFFFFFF);
    // Pixels 0 and 4 are the top left corner and the middle of the second row.
    expected[0] = expected[4] = 0x808080;
    EXPECT_EQ(Converted(gif).pixels, expected);
}

TEST(GifConverter, KeepsThePixelsInTheSmallestForm) {
    const GifColors fourGrays = ramp(4, 0x555555);
    // The depth is the smallest of 1, 2, 4 and 8 bits that holds the colours in use: 3 need 2
    // bits, 5 need 4, and 17 need 8. Table entries without a pixel don't count. Gray is chosen
    // only if its evenly spaced levels fit, so 0x10 and 0x20 take a palette of 1 bit. A
    // transparent gray would clear every pixel of the same gray, so one with an opaque twin needs
    // a palette too.
    const struct {
        const char* what;
        GifColors colors;
        int usedColors;
        std::optional<std::uint8_t> transparentIndex;
        int colorType;
        int bitDepth;
    } cases[]{
        {"two colours", {kRed, kBlue}, 2, {}, kPalette, 1},
        {"three colours", kFourColors, 3, {}, kPalette, 2},
        {"five of many colours", ramp(256, 0x030507), 5, {}, kPalette, 4},
        {"seventeen colours", ramp(32, 0x030507), 17, {}, kPalette, 8},
        {"all colours", ramp(256, 0x030507), 256, {}, kPalette, 8},
        {"black and white", {0xFFFFFF, 0x000000}, 2, {}, kGray, 1},
        {"four grays", fourGrays, 4, {}, kGray, 2},
        {"sixteen grays", ramp(16, 0x111111), 16, {}, kGray, 4},
        {"all grays", ramp(256, 0x010101), 256, {}, kGray, 8},
        {"a few odd grays", {0x101010, 0x202020}, 2, {}, kPalette, 1},
        {"a transparent colour", kFourColors, 4, 2, kPalette, 2},
        {"a transparent colour that no pixel has", kFourColors, 2, 3, kPalette, 1},
        {"a transparent gray", fourGrays, 4, 2, kGray, 2},
        {"a transparent gray with a twin", {0xFFFFFF, 0xFFFFFF}, 2, 1, kPalette, 1},
    };
    for (const auto& [what, colors, usedColors, transparentIndex, colorType, bitDepth] : cases) {
        SCOPED_TRACE(what);
        GifFrame frame = noise(67, 45, usedColors);
        frame.transparentIndex = transparentIndex;
        const Converted png(GifBuilder(colors).frame(frame));
        EXPECT_EQ(png.pixels, shownPixels(frame, colors));
        EXPECT_EQ(png.colorType(), colorType);
        EXPECT_EQ(png.bitDepth(), bitDepth);
    }
}

TEST(GifConverter, DecodesLongDataHoweverItIsPacked) {
    // One colour leads to ever longer strings in the LZW table, while noise leads to many short
    // ones.
    const GifFrame flat{.width = 300, .height = 200, .pixels = {3}};
    for (GifFrame frame : {noise(300, 200, 4), flat}) {
        // The pairs change the width of the first codes and cut the data into blocks of 255, 1 or
        // 7 bytes, so codes also run across the ends of blocks. Sizes 8 and 11 allow far more
        // indices than the four colours there are.
        for (const auto& [codeSize, subBlockSize] : {std::pair{2, 255}, {8, 1}, {11, 7}}) {
            frame.minimumCodeSize = codeSize;
            frame.subBlockSize = subBlockSize;
            EXPECT_EQ(Converted(GifBuilder(kFourColors).frame(frame)).pixels,
                      shownPixels(frame, kFourColors))
                << "code size " << codeSize;
        }
    }
}

TEST(GifConverter, PutsInterlacedRowsInOrder) {
    // Interlacing sends rows in four passes that start at rows 0, 4, 2 and 1. Below five rows some
    // passes are empty, and 17 rows are two full groups of eight and one more.
    for (int height = 1; height <= 17; ++height) {
        for (const bool interlaced : {true, false}) {
            GifFrame frame = noise(11, height, 4);
            frame.interlaced = interlaced;
            const Converted png(GifBuilder(kFourColors).frame(frame));
            EXPECT_EQ(png.pixels, shownPixels(frame, kFourColors)) << "height " << height;
            EXPECT_EQ(png.interlaced(), interlaced);
        }
        for (int row = 0; row < height; ++row) {
            // The two mappings must undo each other for each row at each height.
            EXPECT_EQ(inv_interlace_line(height, interlace_line(height, row)), row);
        }
    }
}

TEST(GifConverter, DrawsTheFirstFrameAsABrowserShowsIt) {
    constexpr std::uint32_t kTeal = 0x123456;
    const GifFrame sixColors{.width = 3, .height = 2, .pixels = {0, 1, 2, 3, 0, 1}};
    GifFrame interlacedColumn = noise(1, 9, 4);
    interlacedColumn.interlaced = true;
    interlacedColumn.left = 1;
    // The column stands at x = 1, so each row of the expected picture is a clear pixel followed by
    // a coloured one.
    GifColors besideTheColumn;
    for (const std::uint32_t color : shownPixels(interlacedColumn, kFourColors)) {
        besideTheColumn.insert(besideTheColumn.end(), {kClear, color});
    }

    // Images are drawn one over the other up to the first that has a delay, or to the last if none
    // has. In the third case the first image gives clear and green; the second, one pixel further
    // right, puts teal over the green and leaves its own second pixel clear. The screen grows to
    // hold the first image, but later images are cut off at its edge.
    const struct {
        const char* what;
        GifBuilder gif;
        int width;
        GifColors pixels;
    } cases[]{
        {"an optimised animation, whose second frame is a patch",
         GifBuilder(kFourColors)
             .frame({.width = 3, .height = 2, .pixels = {0, 1, 2, 3, 0, 1}, .delay = 10})
             .frame({.pixels = {2}, .delay = 10, .left = 1}),
         3, shownPixels(sixColors, kFourColors)},
        {"an image smaller than the screen",
         GifBuilder(kFourColors)
             .screen(4, 2)
             .frame({.width = 2, .pixels = {1, 2}, .left = 1, .top = 1}),
         4,
         {kClear, kClear, kClear, kClear, kClear, kGreen, kBlue, kClear}},
        {"images without delay, each with colours and transparency of its own",
         GifBuilder(kFourColors)
             .frame({.width = 2, .pixels = {0, 1}, .transparentIndex = 0})
             .frame({.width = 2,
                     .pixels = {1, 0},
                     .colors = {kGold, kTeal},
                     .transparentIndex = 0,
                     .left = 1}),
         3,
         {kClear, kTeal, kClear}},
        {"the image that waits, and none after it",
         GifBuilder(kFourColors)
             .frame({.width = 2, .pixels = {0, 0}})
             .frame({.pixels = {1}, .delay = 5, .left = 1})
             .frame({.pixels = {2}}),
         2,
         {kRed, kGreen}},
        {"a later image reaching beyond the screen",
         GifBuilder(kFourColors)
             .screen(2, 2)
             .frame({.width = 2, .height = 2, .pixels = {0}, .transparentIndex = 0})
             .frame({.width = 3, .height = 3, .pixels = {1}, .left = 1, .top = 1}),
         2,
         {kClear, kClear, kClear, kGreen}},
        {"a screen smaller than its first image, which it grows to hold",
         GifBuilder(kFourColors).screen(1, 1).frame({.width = 2, .pixels = {1, 2}, .left = 1}),
         3,
         {kClear, kGreen, kBlue}},
        {"an interlaced image beside the screen's edge",
         GifBuilder(kFourColors).frame(interlacedColumn), 2, besideTheColumn},
    };
    for (const auto& [what, gif, width, pixels] : cases) {
        SCOPED_TRACE(what);
        const Converted png(gif);
        EXPECT_EQ(png.width, width);
        EXPECT_EQ(png.pixels, pixels);
    }
}

TEST(GifConverter, KeepsACompositionInTheSmallestForm) {
    // Each ramp has 256 different colours and the two are not the same, so both together exceed
    // the 256 entries of a palette.
    const GifColors warm = ramp(256, 0x030507), cool = ramp(256, 0x010203);
    GifFrame everyWarm{.width = 256, .pixels = std::vector<std::uint8_t>(256)};
    std::iota(everyWarm.pixels.begin(), everyWarm.pixels.end(), 0);
    GifFrame everyCool = everyWarm;
    everyCool.colors = cool;
    everyCool.left = 256;
    GifColors bothShown = shownPixels(everyWarm, warm);
    std::ranges::copy(shownPixels(everyCool, cool), std::back_inserter(bothShown));
    GifColors bothAndClear = bothShown;
    bothAndClear.push_back(kClear);

    // Gold has index 3 in the GIF but 2 in the smaller palette, and the background follows it.
    // Without a palette the background is a colour in samples of 16 bits: entry 2 of warm is 2 *
    // 0x030507 = 0x060A0E. In the gray case white and clear take both values of the single bit,
    // and no background is written. A screen of 513 pixels leaves one clear beside the 512 drawn,
    // which calls for alpha.
    const struct {
        const char* what;
        GifBuilder gif;
        int colorType;
        int bitDepth;
        GifColors pixels;
        std::vector<std::string> background;
    } cases[]{
        {"three colours with clear",
         GifBuilder(kFourColors, 3).screen(3, 1).frame({.width = 2, .pixels = {2, 3}}),
         kPalette,
         2,
         {kBlue, kGold, kClear},
         {"\x02"}},
        {"a gray with clear",
         GifBuilder({0xFFFFFF, 0x000000}, 1).screen(2, 1).frame({}),
         kGray,
         1,
         {0xFFFFFF, kClear},
         {}},
        {"more colours than a palette",
         GifBuilder(warm, 2).frame(everyWarm).frame(everyCool),
         kRgb,
         8,
         bothShown,
         {"\0\x06\0\x0A\0\x0E"s}},
        {"more colours than a palette, with clear",
         GifBuilder(warm).screen(513, 1).frame(everyWarm).frame(everyCool),
         kRgba,
         8,
         bothAndClear,
         {}},
    };
    for (const auto& [what, gif, colorType, bitDepth, pixels, background] : cases) {
        SCOPED_TRACE(what);
        const Converted png(gif);
        EXPECT_EQ(png.colorType(), colorType);
        EXPECT_EQ(png.bitDepth(), bitDepth);
        EXPECT_EQ(png.pixels, pixels);
        EXPECT_EQ(png.all("bKGD"), background);
    }
}

TEST(GifConverter, KeepsTheFirstFrameAndWhatBelongsToIt) {
    // The delay of 7 ends the still at the first frame, so the colours and the graphic control of
    // the later ones must leave no trace.
    const Converted png(GifBuilder(kFourColors)
                            .extension(kApplication, {"FIRST FRAME", "only"})
                            .frame({.width = 2, .pixels = {1, 2}, .delay = 7})
                            .frame({.colors = {kGold, kGold}, .transparentIndex = 1})
                            .extension(kGraphicControl, {"\x0A\x02\x01\0"s})
                            .frame({.width = 2, .pixels = {3, 3}})
                            .extension(kApplication, {"APPLICATION", "data"}));
    EXPECT_THAT(png.pixels, ElementsAre(kGreen, kBlue));
    // The first extension comes before the image data and the last one after it, as in the GIF.
    // The gIFg chunk holds the disposal method, the user input flag and the delay of 7 in two
    // bytes.
    EXPECT_THAT(png.chunks,
                ElementsAre(Key("IHDR"), Key("PLTE"), Pair("tEXt", "Software\0gifconv version"s),
                            Pair("gIFx", "FIRST FRAMEonly"), Pair("gIFg", "\0\0\0\x07"s),
                            Key("IDAT"), Pair("gIFx", "APPLICATIONdata"), Key("IEND")));
}

TEST(GifConverter, SkipsExtensionsOfLabelsItDoesNotKnow) {
    // One unknown extension has two blocks of data and the other none. Both must be passed over
    // without losing the place in the file.
    const Converted png(GifBuilder(kFourColors)
                            .extension(0x77, {"un", "known"})
                            .frame({.width = 2, .pixels = {2, 3}})
                            .extension(0x00, {}));
    EXPECT_THAT(png.pixels, ElementsAre(kBlue, kGold));
}

TEST(GifConverter, FindsTheColoursOfAnImage) {
    // An image's own table goes before the one for the whole file.
    const GifFrame local{.width = 2, .pixels = {0, 1}, .colors = {kGold, kBlue}};
    EXPECT_THAT(Converted(GifBuilder(kFourColors).frame(local)).pixels, ElementsAre(kGold, kBlue));

    // With neither table the converter falls back on colours of its own, sampled here at six
    // indices.
    const GifFrame without{.width = 6, .pixels = {0, 1, 2, 13, 246, 255}};
    EXPECT_THAT(Converted(GifBuilder({}).frame(without)).pixels,
                ElementsAre(0x000000, 0xF8F8F8, 0xF80000, 0xF0F000, 0x080008, 0x000404));
}

TEST(GifConverter, TransparencyMeantForPlainTextDoesNotReachTheImage) {
    const Converted png(GifBuilder(kFourColors)
                            .extension(kGraphicControl, {"\x01\0\0\0"s})
                            .extension(kPlainText, {"words"})
                            .frame({}));
    EXPECT_THAT(png.pixels, ElementsAre(kRed));
    EXPECT_THAT(png.all("gIFg"), IsEmpty());
}

TEST(GifConverter, CarriesOverTheAspectButNoOffset) {
    // The offset is drawn into the still, which has the size of the screen.
    const Converted odd(GifBuilder(kFourColors, 0, 113).frame({.left = 3, .top = 260}));
    // A GIF stores the aspect as a number n that means (n + 15) / 64. For 113 that is 128 / 64,
    // and these two numbers, 0x80 and 0x40, go into pHYs with unit 0.
    EXPECT_THAT(odd.all("pHYs"), ElementsAre("\0\0\0\x80\0\0\0\x40\0"s));
    EXPECT_THAT(odd.all("oFFs"), IsEmpty());

    // 49 means 64 / 64, so the pixels are square and no pHYs is needed. Nor does background 0
    // produce a bKGD.
    const Converted plain(GifBuilder(kFourColors, 0, 49).frame({.left = 3}));
    EXPECT_THAT(plain.chunks, Each(Key(Not(AnyOf("pHYs", "oFFs", "bKGD")))));
}

TEST(GifConverter, BackgroundNamesTheRightColour) {
    const GifFrame twoColors{.width = 2, .pixels = {0, 1}, .transparentIndex = 1};

    // No pixel uses gold, yet it must remain in the palette for the background to name it.
    const Converted beyondThePixels(GifBuilder(kFourColors, 3).frame(twoColors));
    EXPECT_THAT(beyondThePixels.pixels, ElementsAre(kRed, kClear));
    EXPECT_THAT(beyondThePixels.all("bKGD"), ElementsAre("\x03"));

    // Here the background is also the transparent colour, which moves to the front of the palette.
    // Green and red change places, and the background becomes 0 instead of 1.
    const Converted movedToTheFront(GifBuilder(kFourColors, 1).frame(twoColors));
    EXPECT_THAT(movedToTheFront.all("PLTE"), ElementsAre("\0\xFF\0\xFF\0\0"s));
    EXPECT_THAT(movedToTheFront.all("bKGD"), ElementsAre("\0"s));

    const Converted gray(GifBuilder({0x000000, 0xFFFFFF}, 1).frame(twoColors));
    // For a gray image the background is a gray level in two bytes, and white at a depth of one
    // bit is 1.
    EXPECT_THAT(gray.all("bKGD"), ElementsAre("\0\x01"s));
}

TEST(GifConverter, TurnsCommentsIntoLatin1Text) {
    const std::string longest(250, 'x');
    // Line ends become single newlines: the pair \r\n counts once even when split between two
    // blocks, \r\r gives one as well, and the last is dropped. Letters come in the old DOS
    // character set, where 0x82 is é and 0x15 is §, which Latin-1 has at 0xE9 and 0xA7.
    const Converted png(GifBuilder(kFourColors)
                            .extension(kComment, {"a\r\nb\r\rc\r", "\nd\r", "caf\x82 \x15\r"})
                            .frame({})
                            .extension(kComment, {longest, longest.substr(1)})
                            .extension(kComment, {longest, longest}));
    EXPECT_THAT(png.all("tEXt"), ElementsAre(_, "Comment\0a\nb\nc\nd\ncaf\xE9 \xA7"s,
                                             "Comment\0"s + std::string(499, 'x')));
    // The comment of 250 + 249 = 499 characters is stored plainly, the one of 500 is compressed.
    EXPECT_THAT(png.all("zTXt"), ElementsAre(StartsWith("Comment")));
}

TEST(GifConverter, ForgivesSloppyEncoders) {
    std::string oddVersion = GifBuilder(kFourColors).frame({}).bytes();
    // Offset 3 is where the version stands after "GIF", so 89a becomes 90z.
    EXPECT_THAT(Converted(oddVersion.replace(3, 3, "90z")).pixels, ElementsAre(kRed));

    // Two pixels in codes of three bits, with neither a clear code nor an end code.
    const auto bare =
        GifBuilder(kFourColors).screen(2, 1).raw(",\0\0\0\0\x02\0\x01\0\0\x02\x01\x11\0"s);
    // The only data byte, 0x11, is read from its low end: the bits 001 give index 1, green, and
    // 010 give index 2, blue.
    EXPECT_THAT(Converted(bare).pixels, ElementsAre(kGreen, kBlue));
}

TEST(GifConverter, RefusesDamagedFilesAndSaysWhy) {
    const auto gif = [] { return GifBuilder(kFourColors); };
    // An image header for 3 by 1 pixels, to which the cases add the code size and data of their
    // own.
    const std::string threePixels = ",\0\0\0\0\x03\0\x01\0\0"s;
    // An empty reason matches any log, so those cases check the refusal alone. The byte 0x11 holds
    // two pixels where three are wanted. A code size of 12 would need codes of 13 bits, beyond the
    // 12 that GIF allows. Neither an image nor the screen may be longer than 4096 on a side.
    const std::pair<std::string, const char*> cases[]{
        {"<html>Not found</html>", "not a GIF file"},
        {gif().bytes(), ""},
        {gif().frame({}).raw("?").bytes(), "bogus character 0x3f"},
        {gif().frame({}).extension(0x77, {"unknown"}).raw("?").bytes(), "read 1 complete image "},
        {gif().frame({.pixels = {4}}).bytes(), "reference to undefined colormap entry"},
        {gif().frame({}).frame({}).frame({.width = 2, .pixels = {0, 4}}).bytes(),
         "read 2 complete images and partial data of a broken image"},
        {gif().frame({.delay = 1}).frame({.width = 2, .pixels = {0, 4}}).bytes(),
         "read 1 complete image and partial data of a broken image"},
        {gif().raw(threePixels + "\x02\x01\x11\0"s).bytes(), "read partial data"},
        {gif().raw(threePixels + "\x02\x02\x3C\0\0"s).bytes(), ""},  // a code that was never made
        {gif().raw(threePixels + "\x0C\x06\0\0\0\0\0\0\0"s).bytes(), ""},
        {gif().raw(threePixels + "\xFF\x06\0\0\0\0\0\0\0"s).bytes(), ""},
        {gif().frame({.width = 0}).bytes(), "libpng"},
        {gif().screen(1, 1).frame({.width = 4097}).bytes(), "image too large"},
        {gif().screen(1, 1).frame({.height = 4097}).bytes(), "image too large"},
        {gif().screen(4097, 1).frame({}).bytes(), "screen too large"},
        {gif().screen(1, 4097).frame({}).bytes(), "screen too large"},
        {gif().raw(",\0\0\0\0\xFF\xFF\xFF\xFF\0\x02\0"s).bytes(), "image too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string log;
        engine::setLogSink([&](std::string_view line) { log += line; });
        EXPECT_EQ(gifToPng(bytes), std::nullopt) << PrintToString(bytes);
        EXPECT_THAT(log, HasSubstr(reason));
        // The sink refers to log, which ends with this round of the loop.
        engine::setLogSink(nullptr);
    }
}

TEST(GifConverter, RefusesAFileCutAnywhere) {
    const std::string whole = GifBuilder(kFourColors)
                                  .frame(noise(8, 8, 4))
                                  .extension(kComment, {"between"})
                                  .extension(0x77, {"unknown"})
                                  .frame({.colors = kFourColors, .delay = 1})
                                  .bytes();
    // The whole file must convert, or the failures below would prove nothing about the cuts. Even
    // the loss of the final byte alone is refused.
    ASSERT_TRUE(gifToPng(whole));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(gifToPng(whole.substr(0, size)), std::nullopt) << size << " bytes";
    }
}

TEST(GifConverter, TakesSixtyFourMillionPixelsAndNoMore) {
    const std::string start = GifBuilder(kFourColors).bytes();
    // A strip has 4000 * 250 = 1'000'000 pixels, so 64 of them reach the limit exactly and one
    // pixel more exceeds it.
    const std::string strip = GifBuilder(kFourColors).frame({.width = 4000, .height = 250}).bytes();
    GifBuilder gif(kFourColors);
    gif.screen(4000, 250);
    // start ends in the closing byte, which in strip comes after the frame. The frame therefore
    // begins at start.size() - 1 and is as long as the difference of the two sizes.
    for (int i = 0; i < 64; ++i)
        gif.raw(strip.substr(start.size() - 1, strip.size() - start.size()));
    EXPECT_TRUE(gifToPng(gif.bytes()));
    EXPECT_FALSE(gifToPng(gif.frame({}).bytes()));

    // 4096 is the longest side still accepted, next to the 4097 refused above.
    EXPECT_TRUE(gifToPng(GifBuilder(kFourColors).frame({.width = 4096}).bytes()));
    EXPECT_TRUE(gifToPng(GifBuilder(kFourColors).frame({.height = 4096}).bytes()));
}

TEST(GifPicture, MatteFillsInTheTransparentColour) {
    const std::string gif = GifBuilder(kFourColors).frame({.transparentIndex = 2}).bytes();
    GifReader reader(gif);
    ASSERT_EQ(reader.ReadGIF(), 1);
    GifPicture picture = reader.picture();
    picture.MatteGIF({1, 2, 3});
    // The transparent entry takes on the given colour, and the picture no longer has a transparent
    // index, so those pixels become opaque.
    EXPECT_EQ(picture.image.colorMap.colors[2], (GifColor{1, 2, 3}));
    EXPECT_FALSE(picture.image.transparentIndex);
}

// Converts files in place, in a folder of their own. The path ends in .png although it holds a GIF
// at first, and counting the files reveals any temporary one left behind.
class GifFile : public Test {
protected:
    std::string contents() const { return engine::files().read(path).value(); }
    auto fileCount() const {
        return std::ranges::distance(std::filesystem::directory_iterator(folder.path()));
    }

    support::TempFolder folder;
    const std::string path = folder / "avatar.png";
    const std::string gif = GifBuilder(kFourColors).frame({.pixels = {2}}).bytes();
};

TEST_F(GifFile, IsReplacedByItsPng) {
    engine::Files::write(path, gif);
    EXPECT_EQ(gifConvertPng(path), 0);
    EXPECT_THAT(DecodedPng::from(contents()).value().pixels, ElementsAre(kBlue));
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(GifFile, IsLeftAsItWasWhenItCannotBeConverted) {
    // A missing file is an error, and the attempt must not create one.
    EXPECT_EQ(gifConvertPng(path), 1);
    EXPECT_EQ(fileCount(), 0);

    // The cut file fails while the GIF is read, but a width of 0 fails only in libpng, when the
    // PNG is written. The file must survive both.
    const std::string noPixels = GifBuilder(kFourColors).frame({.width = 0}).bytes();
    for (const std::string& bytes : {gif.substr(0, gif.size() - 1), noPixels}) {
        engine::Files::write(path, bytes);
        EXPECT_EQ(gifConvertPng(path), 1);
        EXPECT_EQ(contents(), bytes);
    }
}

TEST_F(GifFile, IsLeftAsItWasWhenTheDiskFillsUp) {
    engine::Files::write(path, gif);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // 20 bytes are too few for any PNG, whose signature and first chunk alone take 33. Only the
    // soft limit is lowered, since an ordinary process can't raise the hard one again.
    const rlimit tiny{20, usual.rlim_max};

    // Writing past the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write fail with an error that the converter can handle.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const int result = gifConvertPng(path);
    // The limit goes back before the handler does and before anything is checked, so that no other
    // write can run into it.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(contents(), gif);
    EXPECT_EQ(fileCount(), 1);
}

}  // namespace
}  // namespace tavicard
