#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "platform/Leaderboard.h"

namespace tavicard {

/// The client of the score server. Each request is answered by one event in a later frame, to be
/// read with `succeeded`. Trying again is up to the caller.
class ScoreManager : public engine::Singleton<ScoreManager> {
public:
    static constexpr const char* ON_SCORES_UPDATED = "ON_SCORES_UPDATED";
    static constexpr const char* ON_SCORE_PUBLISHED = "ON_SCORE_PUBLISHED";
    static constexpr const char* ON_COUPON_REDEEMED = "ON_COUPON_REDEEMED";

    /// Replaces the game's lists with the server's. A request that fails or is refused changes
    /// nothing; a reply that is not JSON fails and empties them.
    void refresh(int gameId, int tableSchemeId, std::string_view signature);
    /// With `overwrite` the score replaces this signature's earlier one on that board.
    void publishScore(int gameId, int tableSchemeId, const Score& score, std::string_view signature,
                      bool overwrite);
    /// Credits the chips and saves, whether or not anyone still listens: a coupon pays only once.
    void redeemCoupon(std::string_view code);

    /// Where `score` would stand in the lists held; nowhere if they are a day old or more.
    Ranks computeUserRank(int gameId, const Score& score) const;
    /// `scoreLists` or `balanceLists`; empty lists for an unknown game.
    const ScoreLists& listsOf(int gameId) const;

    static std::string jsonFromGameID(int gameId, int tableSchemeId, std::string_view signature);
    static std::string toJson(int gameId, int tableSchemeId, const Score& score,
                              std::string_view signature, bool overwrite);
    static std::string jsonFromCode(std::string_view code);
    /// Both answer whether `body` is JSON.
    bool parseScores(int gameId, std::string_view body);
    static bool amountFromJson(std::string_view body, std::int64_t& amount);

    /// The last board read of the records or of any trainer.
    ScoreLists scoreLists;
    /// The last board read of the table game.
    ScoreLists balanceLists;
    /// The chips of the last coupon that was redeemed.
    std::int64_t couponAmount = 0;
    double lastRefreshTime = 0;

private:
    bool takeBoard(int gameId, std::string_view body);
};

}  // namespace tavicard
