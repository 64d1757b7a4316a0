// Writes a few sound GIFs into the current folder, for the fuzzer to start from.

#include <fstream>
#include <random>

#include "support/GifBuilder.h"

// Each seed leads the fuzzer to a different part of the format: plain frames, a looping animation,
// a large noisy image, extensions with interlacing, and a frame larger than its screen.
int main() {
    using support::GifBuilder;
    const support::GifColors colors{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    const support::GifColors grays{0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF};
    const support::GifFrame small{.width = 5, .height = 9, .pixels = {0, 1, 2, 3, 3, 1}};

    // Noise enough to fill the table of codes.
    std::minstd_rand random;
    // The generator has its default seed, so every run writes the same files.
    std::vector<std::uint8_t> noise(70 * 70);
    for (std::uint8_t& index : noise) index = static_cast<std::uint8_t>(random());
    // One colour for each value a byte can hold, so the noise stays within this table.
    support::GifColors many;
    for (std::uint32_t i = 0; i < 256; ++i) many.push_back(i * 0x010305);

    // The fourth seed splits its interlaced frame into small blocks and ends with a comment that
    // mixes line endings and bytes beyond ASCII. In the fifth, a frame 70 wide stands at 4 on a
    // screen of 12, so most of it must be clipped.
    const std::vector<GifBuilder> seeds{
        GifBuilder(colors).frame(small),
        GifBuilder(grays, 2, 30).frame({.width = 4, .pixels = {0, 1, 2, 3}, .transparentIndex = 3}),
        GifBuilder({}).frame({.width = 70, .height = 70, .pixels = noise}),
        GifBuilder(colors, 3)
            .extension(0xFF, {"APPLICATION", "data"})
            .frame(small)
            .extension(0x01, {"plain text"})
            .frame({.width = 9,
                    .height = 17,
                    .pixels = {1, 1, 0},
                    .colors = colors,
                    .transparentIndex = 1,
                    .interlaced = true,
                    .delay = 10,
                    .left = 1,
                    .top = 2,
                    .minimumCodeSize = 2,
                    .subBlockSize = 3})
            .extension(0xFE, {"one\r\ntwo\r", std::string(250, 'a'), std::string(250, '\x82')}),
        GifBuilder(colors)
            .screen(12, 10)
            .frame({.width = 70, .height = 3, .pixels = noise, .colors = many, .left = 4, .top = 1})
            .extension(0x77, {"unknown"})
            .frame({.width = 5, .height = 9, .pixels = {0, 1}, .transparentIndex = 1, .delay = 4})
            .frame(small),
    };
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // Binary mode matters, since a text stream may alter line feed bytes on some platforms.
        // The temporary stream closes at the end of the statement.
        std::ofstream("seed" + std::to_string(i) + ".gif", std::ios::binary) << seeds[i].bytes();
    }
}
