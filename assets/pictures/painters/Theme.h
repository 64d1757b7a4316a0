#pragma once

#include "draw/Colour.h"

/// A calm card room: green felt, navy plates, gold edges, ivory text.
namespace pictures {

inline constexpr Colour kWhite = rgb(0xFFFFFF);
inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kIvory = rgb(0xFBF6E9);
inline constexpr Colour kInk = rgb(0x1B1F27);
inline constexpr Colour kRed = rgb(0xC8362F);
inline constexpr Colour kGold = rgb(0xE8C36A);
inline constexpr Colour kNight = rgb(0x0C1526);

inline constexpr Paint kFelt{rgb(0x1E7A50), rgb(0x0A3524)};
inline constexpr Paint kGoldLeaf{rgb(0xFBE7A6), rgb(0xD4A545)};

/// The colours of a plate and of what is written on it.
struct Tone {
    Paint face;
    Paint ink = kIvory;
    Paint icon = kIvory;
};

inline constexpr Tone kNavy{{rgb(0x2A4069), rgb(0x0F1A2F)}, kIvory, kGoldLeaf};
inline constexpr Tone kBrass{{rgb(0xF6DA8A), rgb(0xCD9D3C)}, kInk, kInk};
inline constexpr Tone kGo{{rgb(0x3DAA6B), rgb(0x1C7443)}};
inline constexpr Tone kStop{{rgb(0xD9534A), rgb(0x9C2620)}};
inline constexpr Tone kRaise{{rgb(0xE0A43A), rgb(0xA2660F)}};
inline constexpr Tone kSlate{{rgb(0x66769A), rgb(0x37435E)}};
inline constexpr Tone kSky{{rgb(0x4590DC), rgb(0x1F559C)}};
inline constexpr Tone kViolet{{rgb(0x9466D4), rgb(0x56329A)}};

}  // namespace pictures
