/*
 * Checks that a stored document which can't be read whole is copied to a file beside the database
 * before the game goes on. Each test puts text in the store and launches, and the load makes the
 * copy; takeKeptAside then gives the paths of the copies. Documents that the game wrote itself, or
 * that merely lack members, must give no copy.
 */
#include <sys/stat.h>

#include "engine/io/Files.h"
#include "state/StoredStateTest.h"

namespace tavicard {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using DamagedDocumentsTest = StoredStateTest;

// Each text is what a reader cannot take whole: cut off, of another shape, or with a member of
// another type, so that reading it would lose what the player had.
constexpr std::pair<const char*, const char*> kDamaged[]{
    {"players", R"({"players":[{"name":"Ann","player_id":101,"balance":987654})"},
    {"players", R"({"players":[null,{"name":"Ann","player_id":101,"balance":987654}]})"},
    {"players", R"({"players":[{"name":"Ann","player_id":101,"balance":"987654"}]})"},
    {"unlocked_avatar_indices", R"({"unlocked_avatar_indices":[15,"22"]})"},
    {"unlocked_avatar_indices", R"({"unlocked_avatar_indices":15})"},
    {"achievements", R"({"achievements":{"basic_strategy":[4,0,2],"running_count":{}}})"},
    {"achievements", R"({"achievements":{"basic_strategy":[4,0,2])"},
    {"settings", R"({"settings":{"language":2,"year_of_birth":1990)"},
    {"settings", R"({"settings":{"language":"2","year_of_birth":1990}})"},
    {"settings", R"({"options":{"language":2,"year_of_birth":1990}})"},
    {"running_count_settings", R"({"running_count_settings":{"card_set":2.5}})"},
    {"true_count_settings", "[]"},
};

TEST_F(DamagedDocumentsTest, WhatCannotBeReadWholeIsKeptOnceAndPrivately) {
    for (const auto& [key, text] : kDamaged) {
        launch();
        engine::store().setString(key, text);
        launch();
        const std::vector<std::string> kept = engine::store().takeKeptAside();
        // An assertion rather than an expectation, because front() on an empty list would be
        // undefined.
        ASSERT_THAT(kept, SizeIs(1)) << text;
        // Only the start of the name is fixed: several cases damage the same key in one folder,
        // and later copies get a number.
        EXPECT_THAT(kept.front(), testing::StartsWith(folder / "state.db." + key));
        EXPECT_EQ(engine::files().read(kept.front()), text);
        struct stat file {};
        ASSERT_EQ(::stat(kept.front().c_str(), &file), 0);
        // The mask leaves the permission bits, which must be 0600: the owner may read and write,
        // nobody else may do anything.
        EXPECT_EQ(file.st_mode & 0777, S_IRUSR | S_IWUSR) << kept.front();

        // Another launch with no new damage must not report a copy again.
        launch();
        EXPECT_THAT(engine::store().takeKeptAside(), IsEmpty()) << "copied again: " << text;
    }
}

TEST_F(DamagedDocumentsTest, WhatTheGameWroteAndWhatIsMissingAreNotCopied) {
    launch();  // Nothing stored yet.
    // A player without a balance and, below, settings without members are incomplete but readable,
    // so they don't count as damaged.
    launchWith("players", R"([{"name":"Ann","player_id":101}])");
    launchWith("running_count_settings", "{}");
    session().player.balance = 42;
    session().settings.language = Settings::Language::SimplifiedChinese;
    PlayerManager::getInstance().updateAchievementIfNeeded(Training::Type::TrueCount, 2,
                                                           GradeSystem::Grade::Gold);
    session().save();
    launch();
    EXPECT_EQ(session().player.balance, 42);
    EXPECT_THAT(engine::store().takeKeptAside(), IsEmpty());
}

TEST_F(DamagedDocumentsTest, EachDamageGetsACopyOfItsOwn) {
    for (const char* balance : {R"("1")", R"("2")"}) {
        launchWith("players", std::string(R"([{"player_id":101,"balance":)") + balance + "}]");
    }
    // The balance "1" is damaged first and "2" second, so the numbered name holds the second text
    // and the first copy is not overwritten.
    EXPECT_EQ(engine::files().read(folder / "state.db.players.damaged2"),
              R"({"players":[{"player_id":101,"balance":"2"}]})");
}

}  // namespace
}  // namespace tavicard
