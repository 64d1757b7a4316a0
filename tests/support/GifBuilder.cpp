/*
 * Assembles a GIF in a string, from signature to trailer. The constructor writes the screen
 * descriptor and the colour map, and each frame appends its descriptor, its colours and its LZW
 * data cut into sub-blocks. Calls append at once, so their order is the order in the file. Only
 * the screen's size waits for bytes, which patches it into a copy, so building can go on
 * afterwards.
 */
#include "support/GifBuilder.h"

#include <algorithm>
#include <array>
#include <bit>

namespace support {
namespace {

constexpr int kMaxCodes = 4096;
constexpr std::size_t kScreenSizeAt = 6;

// Bits needed to index the map, at least one: 5 colours give bit_width(4) = 3, hence 8 entries.
// The list must not be empty, or size() - 1 wraps around.
int colorBits(const GifColors& colors) {
    return std::max(1, static_cast<int>(std::bit_width(colors.size() - 1)));
}

int colorMapFlags(const GifColors& colors) {
    return colors.empty() ? 0x07 : 0x80 | (colorBits(colors) - 1);
}

// Lists the rows in the order of storage. Eight interlaced rows come as 0, 4, 2, 6, 1, 3, 5, 7.
std::vector<int> storedRows(const GifFrame& frame) {
    using Passes = std::vector<std::pair<int, int>>;
    const Passes passes =
        frame.interlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}};
    std::vector<int> rows;
    for (const auto& [first, step] : passes) {
        for (int row = first; row < frame.height; row += step) rows.push_back(row);
    }
    return rows;
}

// table_ maps a known sequence and one more pixel to the code of the longer sequence. There 0
// means unknown, as new codes start at clearCode_ + 2. prefix_ is the code of the pixels taken in
// but not yet written, or -1 before the first.
class LzwEncoder {
public:
    explicit LzwEncoder(int minimumCodeSize) : clearCode_(1 << minimumCodeSize) { clear(); }

    void add(int value) {
        if (prefix_ >= 0) {
            std::uint16_t& longer = table_[prefix_ * 256 + value];
            if (longer != 0) {
                prefix_ = longer;
                return;
            }
            write(prefix_);
            longer = static_cast<std::uint16_t>(++lastCode_);
            // Codes have at most 12 bits, so the table starts afresh after 4095. The current pixel
            // is still pending and begins the next sequence.
            if (lastCode_ == kMaxCodes - 1) clear();
        }
        prefix_ = value;
    }

    std::string finish() {
        if (prefix_ >= 0) {
            write(prefix_);
            // A decoder adds an entry on reading that last code, which can make the end code one
            // bit wider.
            ++lastCode_;
        }
        write(clearCode_ + 1);
        return bytes_;
    }

private:
    void clear() {
        // Written before lastCode_ is reset, because the decoder still reads at the old width.
        write(clearCode_);
        lastCode_ = clearCode_ + 1;
        table_.assign(kMaxCodes * 256, 0);
    }

    // Packs the lowest bit first, at the width of lastCode_: 257 takes 9 bits, 512 takes 10.
    void write(int code) {
        const int size = static_cast<int>(std::bit_width(static_cast<unsigned>(lastCode_)));
        for (int bit = 0; bit < size; ++bit, ++bitCount_) {
            if (bitCount_ % 8 == 0) bytes_ += '\0';
            bytes_.back() |= static_cast<char>((code >> bit & 1) << bitCount_ % 8);
        }
    }

    int clearCode_;
    int lastCode_ = clearCode_ + 1;
    int prefix_ = -1;
    std::vector<std::uint16_t> table_;
    std::string bytes_;
    std::size_t bitCount_ = 0;
};

std::vector<std::string> compressed(const GifFrame& frame) {
    LzwEncoder encoder(frame.minimumCodeSize);
    for (const int row : storedRows(frame)) {
        for (int column = 0; column < frame.width; ++column) {
            // Looked up by the row's place in the picture, so interlacing changes the storage
            // order but not the image.
            encoder.add(frame.pixels[(row * frame.width + column) % frame.pixels.size()]);
        }
    }
    const std::string data = encoder.finish();
    std::vector<std::string> subBlocks;
    // subBlockSize must be 1 to 255: zero would never advance, and the length is stored in one
    // byte.
    for (std::size_t start = 0; start < data.size(); start += frame.subBlockSize) {
        subBlocks.push_back(data.substr(start, frame.subBlockSize));
    }
    return subBlocks;
}

}  // namespace

GifBuilder::GifBuilder(const GifColors& colors, int backgroundIndex, int aspectRatio) {
    addWords({0, 0});  // The screen's size, which `bytes` fills in.
    for (const int value : {colorMapFlags(colors), backgroundIndex, aspectRatio}) addByte(value);
    addColors(colors);
}

GifBuilder& GifBuilder::screen(int width, int height) {
    screen_ = {width, height};
    return *this;
}

GifBuilder& GifBuilder::frame(const GifFrame& frame) {
    framesReach_ = {std::max(framesReach_.first, frame.left + frame.width),
                    std::max(framesReach_.second, frame.top + frame.height)};
    // This extension applies to the image that follows it, so it goes first. A delay of 300 is
    // stored as 0x2C, 0x01.
    if (frame.transparentIndex || frame.delay != 0) {
        extension(0xF9, {{frame.transparentIndex.has_value(), static_cast<char>(frame.delay),
                          static_cast<char>(frame.delay >> 8),
                          static_cast<char>(frame.transparentIndex.value_or(0))}});
    }
    addByte(',');
    addWords({frame.left, frame.top, frame.width, frame.height});
    addByte(colorMapFlags(frame.colors) | (frame.interlaced ? 0x40 : 0));
    addColors(frame.colors);
    addByte(frame.minimumCodeSize);
    addSubBlocks(compressed(frame));
    return *this;
}

GifBuilder& GifBuilder::extension(int label, const std::vector<std::string>& subBlocks) {
    addByte('!');
    addByte(label);
    addSubBlocks(subBlocks);
    return *this;
}

std::string GifBuilder::bytes() const {
    const auto [width, height] = screen_.value_or(framesReach_);
    const std::array<char, 4> size{static_cast<char>(width), static_cast<char>(width >> 8),
                                   static_cast<char>(height), static_cast<char>(height >> 8)};
    std::string bytes = bytes_ + ";";
    bytes.replace(kScreenSizeAt, size.size(), size.data(), size.size());
    return bytes;
}

GifBuilder& GifBuilder::raw(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
}

void GifBuilder::addWords(std::initializer_list<int> values) {
    for (const int value : values) {
        addByte(value);
        addByte(value >> 8);
    }
}

void GifBuilder::addColors(const GifColors& colors) {
    if (colors.empty()) return;
    GifColors filled = colors;
    filled.resize(1u << colorBits(colors));
    for (const std::uint32_t color : filled) {
        for (const int shift : {16, 8, 0}) addByte(static_cast<int>(color >> shift));
    }
}

void GifBuilder::addSubBlocks(const std::vector<std::string>& subBlocks) {
    for (const std::string& block : subBlocks) {
        addByte(static_cast<int>(block.size()));
        bytes_ += block;
    }
    addByte(0);
}

}  // namespace support
