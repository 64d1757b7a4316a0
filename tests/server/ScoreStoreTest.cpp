/*
 * Checks the store of scores and coupons directly, without a server. The fixture keeps the
 * database in memory and hands the store a clock that reads `now`, so tests age scores by moving
 * that number. The order and the periods are checked on small hand-made boards and then against a
 * plain model that sorts everything. The remaining tests cover failed changes, reopening a file,
 * and the work it takes to read a board.
 */
#include <cmath>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "server/ScoreStore.h"
#include "support/TempFolder.h"

namespace server {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

constexpr std::int64_t kStart = 1'700'000'000;
constexpr std::int64_t kDay = 86'400;
constexpr BoardKey kBoard{16, 2};

Names namesOf(const std::vector<Entry>& entries) {
    Names names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

class ScoreStoreTest : public Test {
protected:
    // A board has three lists, for 1, 7 and 30 days; index 0 is the last day.
    Names today(BoardKey key = kBoard) { return namesOf(store.board(key)[0]); }

    std::int64_t now = kStart;
    ScoreStore store{":memory:", [this] { return static_cast<double>(now); }};
};

TEST_F(ScoreStoreTest, RanksByScoreThenTimeThenNewestFirst) {
    // The clock stands still here, so between the equal "fast" and "as fast" the order of adding
    // decides, with the later one first. The score of 2^62 needs 64 bits.
    for (const Entry& entry :
         {Entry{"slow", 4, 30.5}, Entry{"in debt", -9, 1}, Entry{"fast", 4, 30},
          Entry{"as fast", 4, 30}, Entry{"rich", 1LL << 62, 99}}) {
        store.addScore({kBoard, entry});
    }
    EXPECT_THAT(today(), ElementsAre("rich", "as fast", "fast", "slow", "in debt"));
    EXPECT_THAT(today({16, 3}), IsEmpty());
    EXPECT_THAT(today({17, 2}), IsEmpty());
}

TEST_F(ScoreStoreTest, AScoreLeavesEachPeriodOnTheSecond) {
    store.addScore({kBoard, {"Ann"}});
    // A score exactly one day old has already left the first list, and the same holds for the
    // other limits. The last row shows that reading the board at 30 days hides the score but does
    // not delete it.
    const std::pair<std::int64_t, std::array<int, 3>> sizesByAge[]{
        {kDay - 1, {1, 1, 1}}, {kDay, {0, 1, 1}},          {7 * kDay - 1, {0, 1, 1}},
        {7 * kDay, {0, 0, 1}}, {30 * kDay - 1, {0, 0, 1}}, {30 * kDay, {0, 0, 0}},
        {kDay - 1, {1, 1, 1}},  // The clock is put back.
    };
    for (const auto& [age, sizes] : sizesByAge) {
        now = kStart + age;
        EXPECT_THAT(store.board(kBoard),
                    ElementsAre(SizeIs(sizes[0]), SizeIs(sizes[1]), SizeIs(sizes[2])))
            << "at the age of " << age;
    }
}

TEST_F(ScoreStoreTest, OverwritingReplacesOnlyThatPlayerOnThatBoard) {
    store.addScore({kBoard, {"Ann 1", 9}, "ann"});
    store.addScore({kBoard, {"Ann 2", 8}, "ann"});
    store.addScore({kBoard, {"Bob", 7}, "bob"});
    store.addScore({kBoard, {"Nobody 1", 6}, ""});
    store.addScore({{16, 3}, {"Ann on another level"}, "ann"});
    store.addScore({{17, 2}, {"Ann in another game"}, "ann"});
    EXPECT_THAT(today(), ElementsAre("Ann 1", "Ann 2", "Bob", "Nobody 1"));

    // Overwriting drops both earlier scores of this signature, even though the new one is lower.
    // An empty signature identifies nobody, so the next call adds a score and replaces none.
    store.addScore({kBoard, {"Ann 3", 2}, "ann", true});
    store.addScore({kBoard, {"Nobody 2", 1}, "", true});
    EXPECT_THAT(today(), ElementsAre("Bob", "Nobody 1", "Ann 3", "Nobody 2"));
    EXPECT_THAT(today({16, 3}), SizeIs(1));
    EXPECT_THAT(today({17, 2}), SizeIs(1));
}

TEST_F(ScoreStoreTest, AgreesWithSortingEverythingOverMonthsOfPlay) {
    // The default seed gives the same sequence in each run, so a failing turn can be repeated.
    std::minstd_rand random;
    std::vector<Submission> newestFirst;
    for (int turn = 0; turn < 1000; ++turn) {
        // Steps average about an hour, and five leaps of 5 days are added, so 1000 turns cover
        // roughly 67 days and scores drop out of all three periods. Only 5 scores and 6 times are
        // possible, which makes ties frequent.
        now += random() % (kDay / 12) + (turn % 200 == 199 ? 5 * kDay : 0);
        const Entry entry{.name = std::to_string(turn),
                          .score = static_cast<int>(random() % 5),
                          .finishTime = random() % 6 / 2.0,
                          .publishedAt = now};
        const Submission submission{kBoard, entry, std::to_string(random() % 50), turn % 9 == 0};
        store.addScore(submission);
        // The model must drop the player's earlier scores before it takes the new one, or it would
        // drop that as well.
        std::erase_if(newestFirst, [&](const Submission& earlier) {
            return submission.overwrite && earlier.signature == submission.signature;
        });
        newestFirst.insert(newestFirst.begin(), submission);
        if (turn % 20 != 19) continue;

        const Board board = store.board(kBoard);
        for (const auto& [period, days] : {std::pair{0, 1}, {1, 7}, {2, 30}}) {
            std::vector<Entry> best;
            for (const Submission& kept : newestFirst) {
                if (now - kept.entry.publishedAt < days * kDay) best.push_back(kept.entry);
            }
            // The list runs from newest to oldest and the sort is stable, so ties stay newest
            // first as in the store. The negated score puts high scores ahead while short times
            // still come first.
            std::ranges::stable_sort(
                best, {}, [](const Entry& e) { return std::pair(-e.score, e.finishTime); });
            best.resize(std::min<std::size_t>(best.size(), 20));
            ASSERT_EQ(namesOf(board[period]), namesOf(best)) << "turn " << turn;
        }
    }
}

// The failing call asks to overwrite, so the old score would be lost if its removal were not
// undone together with the refused insertion.
TEST_F(ScoreStoreTest, AFailedChangeLeavesNoTrace) {
    store.addScore({kBoard, {"before"}, "ann"});
    // SQLite stores a time that is no number as NULL, which the table refuses.
    EXPECT_THROW(store.addScore({kBoard, {"after", 1, std::nan("")}, "ann", true}),
                 std::runtime_error);
    EXPECT_THAT(today(), ElementsAre("before"));
}

TEST(ScoreStoreFile, KeepsScoresAndCouponsBetweenRuns) {
    const support::TempFolder folder;
    const std::string file = folder / "scores.db";
    // Each temporary store closes the file at the end of its statement, so the next one can only
    // know what was written there.
    ScoreStore(file).addScore({kBoard, {"Ann"}});
    EXPECT_THAT(namesOf(ScoreStore(file).board(kBoard)[0]), ElementsAre("Ann"));

    EXPECT_TRUE(ScoreStore(file).addCoupon("GIFT", 500));
    EXPECT_FALSE(ScoreStore(file).addCoupon("GIFT", 900));
    EXPECT_EQ(ScoreStore(file).redeemCoupon("GIFT"), 500);
    // A redeemed code stays taken: it can be neither added again nor redeemed twice.
    EXPECT_FALSE(ScoreStore(file).addCoupon("GIFT", 900));
    EXPECT_EQ(ScoreStore(file).redeemCoupon("GIFT"), std::nullopt);
}

/// Counts the steps of SQLite's virtual machine, which unlike time do not depend on the load.
class BoardCost : public Test {
protected:
    // SQLite calls `watch` for connections opened from now on, so this must come before the store
    // is made. The registration holds for the whole process, which is why the destructor clears
    // it.
    BoardCost() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch)); }
    ~BoardCost() override { sqlite3_reset_auto_extension(); }

    /// The scores are spread evenly over `days`, and the older they are the better.
    static std::int64_t stepsToRead(int scoreCount, int days) {
        std::vector<Submission> scores;
        for (int i = 0; i < scoreCount; ++i) {
            // With 100 scores over 60 days they lie 51,840 seconds apart. The best scores are then
            // too old for any list, so a search that went by score alone would wade through them
            // first.
            const std::int64_t publishedAt = kStart - i * days * kDay / scoreCount;
            scores.push_back({kBoard, {.score = i, .publishedAt = publishedAt}});
        }
        ScoreStore store(":memory:", [] { return kStart; });
        store.addScores(scores);
        // Resetting here leaves the steps of creating and filling the database out of the count.
        steps_ = 0;
        store.board(kBoard);
        return steps_;
    }

private:
    static int countStep(void*) {
        // SQLite calls this with no object of ours, so the counter is static. Returning anything
        // but 0 would interrupt the query.
        ++steps_;
        return 0;
    }
    static int watch(sqlite3* connection, char**, const sqlite3_api_routines*) {
        sqlite3_progress_handler(connection, 1, countStep, nullptr);
        return SQLITE_OK;
    }

    static inline std::int64_t steps_ = 0;
};

TEST_F(BoardCost, DoesNotGrowWithTheNumberOfScores) {
    // Two hundred times as many scores may cost less than twice the steps. With 1 day all scores
    // fall into every period, with 60 about half are too old for any.
    for (const int days : {1, 60}) {
        EXPECT_LT(stepsToRead(20'000, days), 2 * stepsToRead(100, days)) << days << " days";
    }
}

}  // namespace
}  // namespace server
