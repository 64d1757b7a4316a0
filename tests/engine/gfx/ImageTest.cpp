/*
 * Feeds the image decoders files made in memory, whole, cut short or falsely labelled, and checks
 * that they yield the right pixels or nothing at all. It also checks how shrinking mixes colours.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/gfx/Image.h"

namespace engine {
namespace {

std::string png(int width, int height) {
    return Image{width, height, Image::Pixels(std::size_t(width * height), kWhite)}.encodePng();
}

// Two pixels, whatever its header says.
std::string sheet(char width) {
    // The explicit lengths keep the zero bytes: 16 + 36 bytes of header, then two pixels of four
    // bytes, 60 in all.
    std::string content =
        std::string("PVR\3\0\0\0\0rgba\b\b\b\b", 16) + std::string(36, '\0') + "abcdefgh";
    content[24] = 1;
    content[28] = width;
    // compress needs room for the worst case and then sets length to what it used.
    uLongf length = compressBound(content.size());
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length,
             reinterpret_cast<Bytef*>(content.data()), content.size());
    // The last of these 16 header bytes ends a four-byte length of the unpacked content, highest
    // byte first; 60 fits into that byte alone.
    return "CCZ!" + std::string(11, '\0') + char(content.size()) + packed.substr(0, length);
}

std::string jpeg(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, 0xFFFFFF);
    // SDL writes into this memory and cannot grow it; the stream position then tells how much was
    // used.
    std::string bytes(100'000, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SaveJPG_RW(surface, stream, 0, 90);
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(ImageTest, ReadsWholePicturesUpToTheLargestSizeAndNothingElse) {
    for (const auto encode : {png, jpeg}) {
        const auto image = Image::decode(encode(4096, 2));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->at(4095, 1), kWhite);
        EXPECT_FALSE(Image::decode(encode(4097, 2)));
        EXPECT_FALSE(Image::decode(encode(2, 4097)));

        const std::string whole = encode(40, 40);
        // Cuts that lose only the last 20 bytes or fewer are not tried.
        for (std::size_t length = 0; length + 20 < whole.size(); ++length)
            ASSERT_FALSE(Image::decode(whole.substr(0, length))) << length;
    }
    EXPECT_FALSE(Image::decode("GIF89a"));
}

TEST(ImageTest, ShrinkingAveragesWhatCanBeSeen) {
    const Color clearRed{255, 0, 0, 0};
    const Image small = Image{4, 1, {kWhite, kBlack, clearRed, {0, 0, 200, 255}}}.shrunkTo(2);
    EXPECT_EQ(small.size(), (Size{2, 1}));
    // White and black average to 255 / 2, cut to 127. The clear red weighs nothing, so blue stays
    // 200 and only the opacity halves.
    EXPECT_EQ(small.pixels, (Image::Pixels{{127, 127, 127, 255}, {0, 0, 200, 127}}));
}

TEST(ImageTest, ASheetIsReadWholeOrNotAtAll) {
    const std::string whole = sheet(2);
    EXPECT_EQ(Image::decodeSheet(whole).value().pixels,
              (Image::Pixels{{'a', 'b', 'c', 'd'}, {'e', 'f', 'g', 'h'}}));
    // The header claims three pixels where two follow.
    EXPECT_FALSE(Image::decodeSheet(sheet(3)));
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(Image::decodeSheet(whole.substr(0, length))) << length;
    // These claim 4, 256 and 4294967295 bytes, while the content unpacks to 60.
    for (const char* claimedLength : {"\0\0\0\4", "\0\0\1\0", "\xFF\xFF\xFF\xFF"})
        EXPECT_FALSE(Image::decodeSheet(std::string(whole).replace(12, 4, claimedLength, 4)));
}

}  // namespace
}  // namespace engine
