/*
 * Turns variable-width LZW codes back into colour indices. lzwReadByte pops values off a stack and
 * calls decodeNextCode when it is empty; that reads one code, pushes its string backwards and then
 * adds a table entry. Once the wanted indices are read, skipRest consumes what remains of the
 * sub-block chain.
 */
#include "platform/gif/LzwDecoder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tavicard {

LzwDecoder::LzwDecoder(GifStream& stream, int minimumCodeSize)
    : stream_(stream),
      minimumCodeSize_(std::min(minimumCodeSize, kMaxCodeSize)),
      clearCode_(1 << minimumCodeSize_) {
    clearTable();
}

void LzwDecoder::skipRest() {
    if (!chainEnded_ && !stream_.readDataBlocks()) {
        engine::log("gifconv: missing EOD in data stream (common occurrence)");
    }
}

void LzwDecoder::clearTable() {
    codeSize_ = minimumCodeSize_ + 1;
    nextFreeCode_ = clearCode_ + 2;
    previousCode_ = kNoCode;
}

bool LzwDecoder::decodeNextCode() {
    // A minimum size of 12 would start with 13-bit codes, more than the table can hold, so nothing
    // is decoded.
    if (codeSize_ > kMaxCodeSize) return false;
    int code = readCode();
    for (; code == clearCode_; code = readCode()) clearTable();
    const int endCode = clearCode_ + 1;
    if (code == kNoCode || code == endCode || !pushString(code)) return false;

    if (previousCode_ != kNoCode) addTableEntry();
    // A sloppy encoder's code from beyond the table has just been read as the newest entry.
    previousCode_ = std::min(code, nextFreeCode_ - 1);
    return true;
}

bool LzwDecoder::pushString(int code) {
    // The entry that is about to be made: the previous string and its own first value.
    if (code >= nextFreeCode_) {
        // Straight after a clear there is no previous string to build on, so such a code is
        // refused.
        if (previousCode_ == kNoCode) return false;
        push(firstValue_);
        code = previousCode_;
    }
    for (; code > clearCode_; code = table_[code].prefix) push(table_[code].suffix);
    firstValue_ = code;
    push(code);
    return true;
}

void LzwDecoder::addTableEntry() {
    if (nextFreeCode_ == kTableSize) return;
    table_[nextFreeCode_++] = {static_cast<std::uint16_t>(previousCode_),
                               static_cast<std::uint16_t>(firstValue_)};
    // With a minimum size of 2, entries 6 and 7 still fit 3 bits; the next free code is then 8, so
    // codes grow to 4 bits.
    if (nextFreeCode_ >= 1 << codeSize_ && codeSize_ < kMaxCodeSize) ++codeSize_;
}

int LzwDecoder::readCode() {
    while (bitCount_ < codeSize_) {
        if (!loadByte()) return kNoCode;
    }
    const unsigned code = bits_ & ((1u << codeSize_) - 1);
    bits_ >>= codeSize_;
    bitCount_ -= codeSize_;
    return static_cast<int>(code);
}

bool LzwDecoder::loadByte() {
    if (block_.empty() && !chainEnded_) block_ = stream_.readDataBlock().value_or("");
    chainEnded_ = block_.empty();
    if (chainEnded_) return false;
    // Codes are packed from the lowest bit upwards, so a new byte goes above the bits still
    // waiting.
    bits_ |= unsigned{static_cast<std::uint8_t>(block_.front())} << bitCount_;
    bitCount_ += 8;
    block_.remove_prefix(1);
    return true;
}

}  // namespace tavicard
