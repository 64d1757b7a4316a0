/*
 * Checks the packed pictures and fonts against what the game expects of them. The fixture first
 * maps each frame name to the sheets that list it; the tests then look up a frame's area, decode
 * its sheet on demand and compare names, sizes or single pixels. The last two tests leave the
 * sheets aside and ask the font cache and the font descriptions.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/io/Files.h"
#include "engine/text/FontCache.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Image;

class PicturesTest : public support::EngineTest {
protected:
    // Collects the PNG names that stand as keys in the property lists. The map takes duplicates,
    // so a frame that two sheets list has two entries, and count() can tell.
    PicturesTest() {
        static const std::regex kName("<key>([^<]+\\.png)</key>");
        for (const auto& file : std::filesystem::directory_iterator(support::assetFolder())) {
            if (file.path().extension() != ".plist") continue;
            const std::string list = read(file.path().filename());
            for (std::sregex_iterator at(list.begin(), list.end(), kName), end; at != end; ++at) {
                sheetOf.emplace((*at)[1], file.path().stem());
            }
        }
    }

    static std::string read(const std::string& file) {
        // A file that cannot be read counts as empty text.
        return engine::files().read(file).value_or("");
    }

    static engine::Rect areaOf(const std::string& frame) {
        return engine::SpriteFrameCache::getInstance().frame(frame).area;
    }

    /// The pixel at (x, y) from the top left of a frame; it may lie outside the frame.
    Color pixel(const std::string& frame, int x, int y) {
        // The frame must be in `sheetOf`, since the result of find() is used unchecked; tests
        // assert this first where a name is not taken from the map itself.
        const engine::Vec2 origin = areaOf(frame).origin;
        return image(sheetOf.find(frame)->second).at(int(origin.x) + x, int(origin.y) + y);
    }

    const Image& image(const std::string& sheet) {
        // Each sheet is decoded at its first use and kept for the rest of the test, as many frames
        // share one.
        if (!images_.contains(sheet)) {
            images_[sheet] = Image::decodeSheet(read(sheet + ".pvr.ccz")).value();
        }
        return images_[sheet];
    }

    std::multimap<std::string, std::string> sheetOf;

private:
    std::map<std::string, Image> images_;
};

TEST_F(PicturesTest, EveryFrameIsInOneSheetWithItsEdgeRepeatedAroundIt) {
    // Without any list the loop below would check nothing and pass.
    ASSERT_FALSE(sheetOf.empty());
    for (const auto& [frame, sheet] : sheetOf) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(sheetOf.count(frame), 1U);
        const engine::Rect area = areaOf(frame);
        // Leaves at least one pixel around the frame inside the sheet. These have to be
        // assertions, because the comparisons below read one pixel beyond the frame.
        ASSERT_GT(std::min(area.left(), area.bottom()), 0);
        ASSERT_LT(area.right(), image(sheet).width);
        ASSERT_LT(area.top(), image(sheet).height);

        const int width = int(area.size.width);
        const int height = int(area.size.height);
        // Compares the column left of the frame and the row below it with their neighbours inside.
        // For a frame 10 wide and 8 high, x -1 must equal x 0 at y 4, and y 8 must equal y 7 at x
        // 5.
        EXPECT_EQ(pixel(frame, -1, height / 2), pixel(frame, 0, height / 2));
        EXPECT_EQ(pixel(frame, width / 2, height), pixel(frame, width / 2, height - 1));
    }
}

TEST_F(PicturesTest, TranslatedPicturesComeInAllLanguagesAtOneSize) {
    for (const auto& [frame, sheet] : sheetOf) {
        if (!frame.starts_with("e_")) continue;
        for (const char* prefix : {"s_", "c_", "i_"}) {
            // Swaps the two letters of the prefix: "e_push.png" would ask for "s_push.png",
            // "c_push.png" and "i_push.png".
            const std::string copy = prefix + frame.substr(2);
            ASSERT_TRUE(sheetOf.contains(copy)) << copy;
            EXPECT_EQ(areaOf(copy).size, areaOf(frame).size) << copy;
        }
    }
}

TEST_F(PicturesTest, NumberedPicturesAreCompleteAndAllDifferent) {
    const std::map<std::string, std::size_t> counts{
        {"card{}.png", 52}, {"avatar{}.png", 70}, {"avatar{}_on.png", 70},
        {"spin{}.png", 23}, {"cat0_{}.png", 5},   {"purple_spin{}.png", 23},
        {"cat1_{}.png", 2}, {"cat2_{}.png", 6},   {"cat3_{}.png", 18},
    };
    for (const auto& [pattern, count] : counts) {
        // Equal pictures share their place in a sheet.
        std::set<std::tuple<std::string, float, float>> places;
        // Numbers start at 0, so 52 cards run from card0.png to card51.png.
        for (std::size_t i = 0; i < count; ++i) {
            const std::string frame = fmt::format(fmt::runtime(pattern), i);
            ASSERT_TRUE(sheetOf.contains(frame)) << frame;
            places.emplace(sheetOf.find(frame)->second, areaOf(frame).left(),
                           areaOf(frame).bottom());
        }
        // Two numbers that lead to the same place make the set smaller than the count.
        EXPECT_EQ(places.size(), count) << pattern;
    }
}

TEST_F(PicturesTest, PicturesThatLieOverOtherThingsLeaveThemVisible) {
    for (const char* frame :
         {"result_box.png", "picture_cover.png", "frame.png", "player_info_border.png"}) {
        const engine::Vec2 middle = areaOf(frame).size.centre();
        EXPECT_EQ(pixel(frame, int(middle.x), int(middle.y)).a, 0) << frame;
    }
    // This picture is tested at a chosen point instead of its middle.
    EXPECT_EQ(pixel("e_leaderboard_title.png", 309, 100).a, 0) << "the title covers its panel";
}

TEST_F(PicturesTest, FullScreenSheetsCanBeKeptInSixteenBits) {
    for (const char* sheet : {"start_565", "main", "game_background", "strategy"}) {
        // A sixteen bit format such as 565 has no room for alpha, so only opaque sheets keep their
        // look in it.
        EXPECT_TRUE(image(sheet).isOpaque()) << sheet;
    }
}

TEST_F(PicturesTest, BitmapFontsHaveWhatTheirLabelsShow) {
    const std::string money = "+-$0123456789,.KMBTQi万萬亿億兆京";
    const std::map<std::string, std::string> shown{
        {"main_balance", money},
        {"leaderboard_balance", money},
        {"balance", money},
        {"bet", money},
        {"rank", "0123456789/"},
        {"points", "0123456789/"},
        {"in_app", "0123456789:.,$€£¥ Rp"},
    };
    for (const auto& [name, characters] : shown) {
        const std::string file = "fonts/" + name + ".fnt";
        EXPECT_TRUE(engine::FontCache::getInstance().font(file)) << name;
        const std::string description = read(file);
        // Goes by code points, not bytes, because the description lists characters by number: 万 is
        // looked up as 19975.
        for (const char32_t character : engine::utf8::decode(characters)) {
            // The blank after the number ends it; without it, 36 would also be found in 360.
            EXPECT_TRUE(description.find(fmt::format("char id={} ", unsigned(character))) !=
                        std::string::npos)
                << name << " lacks " << unsigned(character);
        }
    }
}

TEST_F(PicturesTest, EveryFontNameLeadsToAnInstalledFont) {
    // The first four are the outline fonts that widgets/Style.h names.
    for (const char* name :
         {"SourceHanSans-Normal.otf", "SourceHanSans-Bold.otf", "TheSerif Plain.ttf",
          "TheSerif-ExtraBold Plain.ttf", "Charter_Black_Italic_BT.ttf", "Marker Felt.ttf"}) {
        EXPECT_TRUE(engine::FontCache::getInstance().font(std::string("fonts/") + name)) << name;
    }
}

}  // namespace
