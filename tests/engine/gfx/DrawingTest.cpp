/*
 * Draws small scenes and judges them by the pixels of a capture, by the draw list and by the names
 * reported missing. A test adds nodes to the fixture's scene, lets the director draw or capture,
 * and compares. Purges and screen captures are checked only after a step, which gives the director
 * a frame to carry them out.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "engine/ui/LoadingBar.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kFont = "fonts/SourceHanSans-Normal.otf";

class DrawingTest : public support::SceneTest {
protected:
    /// The smallest rectangle around all that is not black, in design pixels.
    static Rect inkedArea() {
        const Image image = director().capture();
        // The bounds start inside out, so the first inked pixel sets all four; right and bottom
        // lie one past the last inked pixel.
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y) == kBlack) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        // Image rows count down while design y counts up, hence the flip. Pixels equal design
        // units only on the full-size 640 x 1136 view.
        return {{float(left), float(image.height - bottom)},
                {float(right - left), float(bottom - top)}};
    }
};

TEST_F(DrawingTest, AScreenOfAnotherShapeSeesTheMiddleOfTheDesign) {
    director().setView(View::offscreen({300, 400}));
    // The layer covers the upper right quarter of the design, whose middle lands on pixel (150,
    // 200) of this view.
    scene->addChild(make<LayerColor>(kWhite, Size{320, 568}), {320, 568});
    const Image image = director().capture();
    EXPECT_EQ(image.at(151, 0), kWhite);
    EXPECT_EQ(image.at(299, 199), kWhite);
    EXPECT_EQ(image.at(149, 199), kBlack);
    EXPECT_EQ(image.at(151, 201), kBlack);
    // The width sets the scale, so 640 * 400 / 300 design units show in height; half of them, 640
    // * 2 / 3, lie above the middle at 568.
    EXPECT_NEAR(director().view()->renderer().toDesign({1, 0}).y, 568 + 640 * 2 / 3.0, 0.01);
}

TEST_F(DrawingTest, OpacityReachesChildrenOnlyWhereItCascades) {
    Node* parent = scene->addChild(make<Node>(), {});
    parent->setOpacity(128);
    parent->addChild(make<LayerColor>(kWhite), {});
    EXPECT_EQ(director().capture().at(5, 5), kWhite);
    parent->setCascadeOpacity(true);
    EXPECT_NEAR(director().capture().at(5, 5).r, 128, 2);
}

TEST_F(DrawingTest, AFrameIsDrawnAndALabelRasterisedOnlyAfterAChange) {
    Label* label = scene->addChild(make<Label>("one", LabelStyle{kFont, 40}), {100, 100});
    EXPECT_TRUE(director().draw());
    const auto glyphs = director().drawList().back().texture;

    label->setString("one");
    step();
    // Setting the text it already has must not count as a change.
    EXPECT_FALSE(director().draw());
    label->setPosition({101, 100});
    EXPECT_TRUE(director().draw());
    // A move draws the frame again but reuses the rasterised text.
    EXPECT_EQ(director().drawList().back().texture, glyphs);
    label->setString("two");
    EXPECT_TRUE(director().draw());
}

TEST_F(DrawingTest, ALabelKeepsToItsSideAndIsNotClippedByALowBox) {
    EXPECT_EQ(make<Label>("A", LabelStyle{kFont, 40})->contentSize().height, 58);
    // A box 400 wide centred on x = 300 ends at 500, and the glyph is far taller than the box's 10
    // units.
    scene->addChild(make<Label>("国", LabelStyle{kFont, 40, {400, 10}, Align::Right}), {300, 500});
    const Rect ink = inkedArea();
    EXPECT_NEAR(ink.right(), 500, 6);
    EXPECT_NEAR(ink.centre().y, 500, 4);
    EXPECT_GT(ink.size.height, 30);
}

TEST_F(DrawingTest, ALoadingBarFillsFromTheLeft) {
    auto* bar = scene->addChild(make<LoadingBar>("progress_bar.png", Rect{{17, 10}, {242, 8}}), {});
    bar->setAnchor({});
    // The full bar is 276 wide: 50 percent gives 138, 5 percent gives 13.8, and 140 percent stops
    // at the full width.
    for (const auto& [percent, width] : {std::pair{50, 138}, {5, 14}, {140, 276}}) {
        bar->setPercent(static_cast<float>(percent));
        EXPECT_NEAR(inkedArea().right(), width, 2) << percent;
    }
}

TEST_F(DrawingTest, AScaledFrameOfASixteenBitSheetIsShownWhole) {
    SpriteFrameCache::getInstance().addSheet("strategy", PixelFormat::RGB565);
    Sprite* chart = scene->addChild(make<Sprite>("e_basic_strategy.png"), {320, 568});
    const Image whole = director().capture();
    chart->setScale(0.5F);
    const Image half = director().capture();

    int difference = 0;
    // Scaling is about the centre (320, 568), so column 400, 80 away, matches column 480, 160
    // away, and an offset of y rows matches 2 * y.
    for (int y = -200; y < 200; ++y)
        difference += std::abs(half.at(400, 568 + y).r - whole.at(480, 568 + 2 * y).r);
    EXPECT_LT(difference / 400, 20);
}

TEST_F(DrawingTest, APurgedSheetComesBackAndAShownOneStays) {
    TextureCache& textures = TextureCache::getInstance();
    Sprite* card = scene->addChild(make<Sprite>("card0.png"), {320, 568});
    const Image before = director().capture();
    director().purgeUnusedTextures();
    step();
    EXPECT_TRUE(textures.holds("cards.pvr.ccz"));

    director().draw();
    card->removeFromParent();
    director().purgeUnusedTextures();
    step();
    EXPECT_FALSE(textures.holds("cards.pvr.ccz"));

    scene->addChild(make<Sprite>("card0.png"), {320, 568});
    // Compared inside EXPECT_TRUE so that a failure does not print the pixels.
    EXPECT_TRUE(director().capture().pixels == before.pixels);
    // Rules out that two black pictures were found equal.
    EXPECT_NE(before.at(320, 568), kBlack);
}

TEST_F(DrawingTest, AnUnknownNameIsReportedAndDrawnAsNothing) {
    scene->addChild(make<Sprite>("nowhere.png"), {320, 568});
    scene->addChild(make<Label>("text", LabelStyle{"nowhere.ttf", 20}), {320, 568});
    EXPECT_THAT(director().drawList(), ElementsAre());
    EXPECT_THAT(files().missing(), ElementsAre("nowhere.png", "nowhere.ttf"));
}

TEST_F(DrawingTest, TruncatedAssetsAreReported) {
    Files::createDirectory(folder / "fonts");
    // Reads from the asset folder in force, so the copies have to be made before setAssetFolder
    // switches to the cut files.
    const auto copy = [this](const std::string& name, double share) {
        const std::string bytes = files().read(name).value();
        Files::write(folder / name, bytes.substr(0, std::size_t(double(bytes.size()) * share)));
    };
    // The frame list stays whole, so card0.png is known and the failure comes from its picture.
    copy("cards.plist", 1);
    copy("cards.pvr.ccz", 0.9);
    copy("popup.plist", 0.5);
    copy("icon.png", 0.5);
    copy("fonts/rank.fnt", 0.01);
    // Points cut.ttf at a picture, which is no font; the name asked for is the one reported.
    Files::write(folder / "fonts/aliases.txt", "cut.ttf\ticon.png\t0\n");
    files().setAssetFolder(folder.path());

    SpriteFrameCache::getInstance().addSheet("popup");
    scene->addChild(make<Sprite>("card0.png"), {320, 568});
    scene->addChild(make<Label>("1", LabelStyle{"fonts/rank.fnt"}), {320, 568});
    scene->addChild(make<Label>("1", LabelStyle{"cut.ttf", 20}), {320, 568});
    EXPECT_EQ(Sprite::fromFile("icon.png"), nullptr);
    EXPECT_EQ(director().capture().at(320, 568), kBlack);
    for (const char* name :
         {"cards.pvr.ccz", "popup.plist", "icon.png", "fonts/rank.fnt", "cut.ttf"})
        EXPECT_THAT(files().missing(), Contains(name));
}

TEST_F(DrawingTest, ACaptureIsAPngOfTheScreen) {
    scene->addChild(make<LayerColor>(Color{10, 20, 30}), {});
    std::vector<bool> results;
    // The second folder does not exist, so that capture fails and must say so through its
    // callback.
    for (const std::string& path : {folder / "shot.png", folder / "absent/shot.png"})
        director().captureScreen(path, [&](bool written) { results.push_back(written); });
    step();
    EXPECT_THAT(results, ElementsAre(true, false));
    // This is the last pixel of a 640 x 1136 picture, so the file has to be full size.
    EXPECT_EQ(Image::decode(*files().read(folder / "shot.png"))->at(639, 1135),
              (Color{10, 20, 30}));
}

}  // namespace
}  // namespace engine
