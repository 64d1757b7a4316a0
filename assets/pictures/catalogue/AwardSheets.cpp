/*
 * Builds the bronze, silver and gold awards by pairing each grade with each ranked level. Medals
 * carry no words and are drawn once, whereas stamps are drawn once per language; both take their
 * names from awardName. A new grade or level therefore reaches both sheets by itself.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Levels.h"
#include "painters/Awards.h"

namespace pictures {
namespace {

using enum Copies;

struct Grade {
    const char* name;
    int stars;
    Metal metal;
    Words words;
};

constexpr std::array<Grade, 3> kGrades{{
    {"bronze",
     1,
     {rgb(0xF2BC8C), rgb(0xB46A34), rgb(0x54290C)},
     {"BRONZE", "铜牌", "銅牌", "PERUNGGU"}},
    {"silver",
     2,
     {rgb(0xF8FAFD), rgb(0xA0AABB), rgb(0x394356)},
     {"SILVER", "银牌", "銀牌", "PERAK"}},
    {"gold", 3, {rgb(0xFDEBA6), rgb(0xD9A232), rgb(0x62400A)}, {"GOLD", "金牌", "金牌", "EMAS"}},
}};

// Gold at the easy level gives "medal_gold_easy", to which Sheet::add appends ".png".
std::string awardName(const std::string& kind, const Grade& grade, const Level& level) {
    return kind + '_' + grade.name + '_' + level.name;
}

Sheet medals() {
    Sheet sheet("medal");
    for (const Grade& grade : kGrades) {
        for (const Level& level : kLevels) {
            sheet.add({awardName("medal", grade, level),
                       {80, 102},
                       Single,
                       medal(grade.metal, level.ribbon)});
        }
    }
    return sheet;
}

// Each call adds the failed stamp and 3 x 5 = 15 seals for one language. They go through add and
// not addTranslated because the level's word is part of the painter, and a Worded line has one
// painter for all languages.
void addStamps(Sheet& sheet, Language language) {
    constexpr Size kStamp{240, 240};
    constexpr Words kFailed{"FAILED", "不及格", "不及格", "GAGAL"};
    sheet.add({translated("stamp_failed", language), kStamp, Single, failedStamp(),
               kFailed.in(language)});
    for (const Grade& grade : kGrades) {
        for (const Level& level : kLevels) {
            sheet.add({translated(awardName("stamp", grade, level), language), kStamp, Single,
                       seal(grade.metal, grade.stars, level.words.in(language)),
                       grade.words.in(language)});
        }
    }
}

}  // namespace

std::vector<Sheet> awardSheets() {
    Sheet stamps("stamps");
    for (const Language language : kLanguages) addStamps(stamps, language);
    return {medals(), stamps};
}

}  // namespace pictures
