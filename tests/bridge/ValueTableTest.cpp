/*
 * Checks how named settings in a JSON file become texts looked up by number. Each case writes a
 * settings file, reloads the shared table and reads it back.
 */
#include "bridge/ValueTable.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

class ValueTableTest : public support::EngineTest {
protected:
    // Points the asset folder at the test's own folder, so that load() writes its settings there.
    ValueTableTest() { engine::files().setAssetFolder(folder.path()); }

    static const ValueTable& load(std::string_view settings) {
        // The answer refers to the one shared table, so a later load changes what an earlier
        // reference reads.
        engine::Files::write(engine::files().fullPath(ValueTable::kFileName), settings);
        ValueTable::getInstance().load();
        return ValueTable::getInstance();
    }
};

TEST_F(ValueTableTest, OneSettingMayServeSeveralIds) {
    const auto& table = load(R"({"store_key_piece_1": "key", "ad_app": "app", "ad_unit_7": "7",
                                 "ad_unit_11": "11", "ad_publisher": 6, "10": "stray"})");
    std::map<int, std::string> filled;
    // Goes past both ends on purpose. The number 6 and the unknown key "10" must fill nothing.
    for (int id = -1; id <= 42; ++id) {
        if (!table.get(id).empty()) filled[id] = table.get(id);
    }

    const std::map<int, std::string> expected{{0, "key"}, {7, "app"}, {8, "app"}, {16, "7"},
                                              {17, "7"},  {18, "7"},  {19, "7"},  {36, "11"}};
    EXPECT_EQ(filled, expected);
}

TEST_F(ValueTableTest, IsEmptyWithoutReadableSettings) {
    ValueTable::getInstance().load();
    EXPECT_EQ(ValueTable::getInstance().get(7), "");
    // Having no settings file is not recorded as a missing asset.
    EXPECT_TRUE(engine::files().missing().empty());

    for (const char* damaged : {"", "[]", R"({"ad_app": "app")"}) {
        // Loads a good value first, to show that damaged settings clear it.
        load(R"({"ad_app": "before"})");
        EXPECT_EQ(load(damaged).get(7), "") << damaged;
    }
}

}  // namespace
}  // namespace tavicard
