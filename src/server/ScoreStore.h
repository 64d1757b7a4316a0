#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <span>

#include "server/Board.h"
#include "server/Database.h"

namespace server {

/// Answers seconds since 1970.
using Clock = std::function<double()>;
double systemTime();

/// The scores and coupons in one database file. Safe on any thread; a failure of the database
/// throws `std::runtime_error` and changes nothing.
///
/// No index can give "the best since a moment" without wading through the better scores from
/// before it. So each score carries its age group: the shortest period that still holds it, or one
/// past the last. A board is then the top of three sorted groups, however many scores there are,
/// and each score is touched again only when it moves on to the next group.
class ScoreStore {
public:
    explicit ScoreStore(const std::string& file, Clock clock = systemTime);

    void addScore(const Submission& submission) { addScores({&submission, 1}); }
    void addScores(std::span<const Submission> submissions);
    Board board(BoardKey key);

    /// False when the code is taken, even by a coupon that has been paid.
    bool addCoupon(const std::string& code, std::int64_t amount);
    /// The amount, the first time only.
    std::optional<std::int64_t> redeemCoupon(const std::string& code);

private:
    std::int64_t now() const { return static_cast<std::int64_t>(clock_()); }
    void transaction(const std::function<void()>& work);
    void insert(const Submission& submission);
    void updateAgeGroups();
    std::vector<Entry> bestOfAgeGroup(BoardKey key, std::size_t group);

    std::mutex mutex_;
    Database database_;
    Clock clock_;
};

}  // namespace server
