#pragma once

#include <array>
#include <cstdint>

#include "platform/gif/GifStream.h"

namespace tavicard {

/// Unpacks the colour indices of one GIF image from its chain of sub-blocks.
class LzwDecoder {
public:
    /// Answered in place of a value when the data has ended or makes no sense.
    static constexpr int kNoMore = -1;

    LzwDecoder(GifStream& stream, int minimumCodeSize);

    /// The next colour index, or `kNoMore`.
    int lzwReadByte() {
        return stackSize_ > 0 || decodeNextCode() ? stack_[--stackSize_] : kNoMore;
    }

    /// Leaves the stream just behind the image.
    void skipRest();

private:
    static constexpr int kMaxCodeSize = 12;
    static constexpr int kTableSize = 1 << kMaxCodeSize;
    static constexpr int kNoCode = -1;

    /// A code's string is that of its prefix and one value more.
    struct TableEntry {
        std::uint16_t prefix;
        std::uint16_t suffix;
    };

    void clearTable();
    bool decodeNextCode();
    bool pushString(int code);
    void push(int value) { stack_[stackSize_++] = static_cast<std::uint16_t>(value); }
    void addTableEntry();
    int readCode();
    bool loadByte();

    GifStream& stream_;
    std::string_view block_;
    bool chainEnded_ = false;
    unsigned bits_ = 0;
    int bitCount_ = 0;

    int minimumCodeSize_;
    int clearCode_;
    int codeSize_ = 0;
    int nextFreeCode_ = 0;
    int previousCode_ = kNoCode;
    int firstValue_ = 0;
    std::array<TableEntry, kTableSize> table_;

    /// The string of the last code, backwards. Every prefix is a lower code than its entry, so no
    /// string is longer than the table.
    std::array<std::uint16_t, kTableSize> stack_;
    std::size_t stackSize_ = 0;
};

}  // namespace tavicard
