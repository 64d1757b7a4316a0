#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A PNG as libpng reads it.
struct DecodedPng {
    static constexpr std::uint32_t kClear = 0xFF000000;

    int width = 0;
    int height = 0;
    /// 0xRRGGBB or `kClear`, from the top left.
    std::vector<std::uint32_t> pixels;

    /// Nothing if libpng has an error or a warning for it.
    static std::optional<DecodedPng> from(const std::string& bytes);
};

}  // namespace support
