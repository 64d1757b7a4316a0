#pragma once

#include <array>
#include <string>

#include "draw/Lettering.h"

namespace pictures {

inline constexpr std::array kLanguages{Language::English, Language::SimplifiedChinese,
                                       Language::TraditionalChinese, Language::Indonesian};

/// One phrase in the order of `kLanguages`.
struct Words {
    const char* english;
    const char* simplified;
    const char* traditional;
    const char* indonesian;

    Label in(Language language) const {
        return {std::array{english, simplified, traditional, indonesian}[std::size_t(language)],
                language};
    }
};

/// The name of the copy of a picture or a sheet that is in `language`.
inline std::string translated(const std::string& name, Language language) {
    return Words{"e_", "s_", "c_", "i_"}.in(language).text + name;
}

// Phrases that several sheets share.
inline constexpr Words kBasicStrategy{"Basic Strategy", "基本策略", "基本策略", "Strategi Dasar"};
inline constexpr Words kTrueCount{"True Count", "真数", "真數", "Hitungan Sejati"};
inline constexpr Words kLeaderboard{"Leaderboard", "排行榜", "排行榜", "Papan Peringkat"};

}  // namespace pictures
