/*
 * Holds the ranked levels that the award sheets and the level chooser loop over. The chooser
 * counts stars in this order, so moving an entry changes its stars there.
 */
#pragma once

#include <array>

#include "catalogue/Words.h"
#include "draw/Colour.h"

namespace pictures {

struct Level {
    const char* name;
    Colour ribbon;
    Words words;
};

/// The ranked levels, easiest first.
inline constexpr std::array<Level, 5> kLevels{{
    {"easy", rgb(0x3DAA6B), {"Easy", "简单", "簡單", "Mudah"}},
    {"medium", rgb(0x4590DC), {"Medium", "中等", "中等", "Sedang"}},
    {"hard", rgb(0xE8862E), {"Hard", "困难", "困難", "Sulit"}},
    {"expert", rgb(0xD9433A), {"Expert", "专家", "專家", "Ahli"}},
    {"legendary", rgb(0x9466D4), {"Legendary", "传奇", "傳奇", "Legendaris"}},
}};

}  // namespace pictures
