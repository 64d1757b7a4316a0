/*
 * Exchanges JSON with the score server to fetch boards, publish scores and redeem coupons, and
 * ranks a score against the boards it holds. Each request goes out through `post`, and its reply
 * ends in an event that carries the outcome. `refresh` fills the lists that `computeUserRank`
 * later reads without asking the server, so a rank is only as fresh as the last refresh.
 */
#include "platform/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "platform/Endpoints.h"
#include "platform/ResultEvent.h"
#include "state/Json.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using engine::HttpResponse;

// In the order of `LeaderboardPeriod`. The names are also the keys of a board in the server's
// reply.
constexpr std::array<std::string_view, kPeriodCount> kPeriodNames{"last_24_hours", "last_7_days",
                                                                  "last_30_days"};
// A list this long may have been cut off by the server, so a score below its last row has no known
// place.
constexpr std::size_t kFullList = 20;
constexpr double kBoardLifetimeSeconds = 86'400;
constexpr engine::HttpTimeouts kBoardTimeouts{std::chrono::seconds(5), std::chrono::seconds(5)};

void post(std::string_view path, std::string body, engine::HttpClient::Handler handler,
          std::string tag = {}) {
    // The base address ends in a slash, so `path` must not begin with one.
    engine::http().send({.type = engine::HttpRequest::Type::Post,
                         .url = Endpoints::getInstance().scoreServerUrl + std::string(path),
                         .headers = {"Content-Type: application/json; charset=utf-8"},
                         .body = std::move(body),
                         .tag = std::move(tag)},
                        std::move(handler));
}

json::Writer& writeBoardKey(json::Writer& writer, int gameId, int tableSchemeId,
                            std::string_view signature) {
    return writer.member("game_id", gameId)
        .member("table_scheme_id", tableSchemeId)
        .member("player_signature", signature);
}

Score scoreFrom(json::Value row) {
    Score score(row["name"].asString(), row["score"].asInt64(),
                Utils::parseGmtTime(row["published_at"].asString()), row["avatar_index"].asInt(),
                row["avatar_mode"].asEnum<Player::AvatarMode>(), row["picture_url"].asString());
    score.finish_time = row["finish_time"].asDouble();
    return score;
}

// Each period's rows keep the server's order, which `rankIn` relies on to be best first.
ScoreLists listsFrom(json::Value board) {
    ScoreLists lists;
    for (std::size_t period = 0; period < kPeriodCount; ++period) {
        for (const json::Value row : board[kPeriodNames[period]].elements()) {
            lists[period].push_back(scoreFrom(row));
        }
    }
    return lists;
}

// Null for a game that has no board.
ScoreLists ScoreManager::*holderOf(int gameId) {
    if (gameId < RECORD_GAME_ID || gameId > TRUE_COUNT_GAME_ID) return nullptr;
    // The table game has lists of its own. The other four games share `scoreLists`, so fetching
    // one of their boards replaces the one fetched before.
    return gameId == TABLE_GAME_ID ? &ScoreManager::balanceLists : &ScoreManager::scoreLists;
}

// A tie goes to the player, whose time counts in whole seconds.
bool beats(const Score& score, const Score& entry) {
    if (score.score != entry.score) return score.score > entry.score;
    return entry.finish_time >= std::trunc(score.finish_time);
}

// The place is that of the first row the score beats. Against 900, 700 and 500, a score of 800
// comes second and one of 100 fourth; below twenty rows it gets 0. An empty list gives first
// place.
int rankIn(const std::vector<Score>& list, const Score& score) {
    const auto beaten = std::ranges::find_if(list, std::bind_front(beats, std::cref(score)));
    if (beaten == list.end() && list.size() >= kFullList) return 0;
    return static_cast<int>(beaten - list.begin()) + 1;
}

// A coupon worth nothing changes and saves nothing, though it is still announced as accepted.
void credit(std::int64_t chips) {
    if (chips < 1) return;
    Session::getInstance().addChips(chips);
    Session::getInstance().save();
}

}  // namespace

void ScoreManager::refresh(int gameId, int tableSchemeId, std::string_view signature) {
    const auto onReply = [this, gameId](const HttpResponse& reply) {
        // Any status from 200 to 299 will do. For other replies `takeBoard` is not run, so the old
        // lists and their age stay as they were.
        const bool accepted = reply.succeeded && reply.status / 100 == 2;
        announce(ON_SCORES_UPDATED, accepted && takeBoard(gameId, reply.body));
    };
    // The timeouts belong to the shared client and not to the request, so they are set just before
    // each fetch.
    engine::http().setTimeouts(kBoardTimeouts);
    post("api/v1/leaderboard", jsonFromGameID(gameId, tableSchemeId, signature), onReply,
         "GET test1");
}

// Leaves the held lists alone: a published score appears in them only after a refresh.
void ScoreManager::publishScore(int gameId, int tableSchemeId, const Score& score,
                                std::string_view signature, bool overwrite) {
    post("api/v1/score", toJson(gameId, tableSchemeId, score, signature, overwrite),
         [](const HttpResponse& reply) { announce(ON_SCORE_PUBLISHED, reply.isOk()); });
}

void ScoreManager::redeemCoupon(std::string_view code) {
    post("api/v1/coupon", jsonFromCode(code), [this](const HttpResponse& reply) {
        // The amount is read only from a good reply. The chips are credited and saved before the
        // event, so a listener finds the new balance and the amount in `couponAmount`.
        const bool accepted = reply.isOk() && amountFromJson(reply.body, couponAmount);
        if (accepted) credit(couponAmount);
        announce(ON_COUPON_REDEEMED, accepted);
    });
}

Ranks ScoreManager::computeUserRank(int gameId, const Score& score) const {
    Ranks ranks{};
    // Lists that are a day old or more count as stale, and then every period answers 0, for no
    // place.
    if (engine::now() - lastRefreshTime >= kBoardLifetimeSeconds) return ranks;
    std::ranges::transform(listsOf(gameId), ranks.begin(),
                           [&](const auto& list) { return rankIn(list, score); });
    return ranks;
}

const ScoreLists& ScoreManager::listsOf(int gameId) const {
    // Static because a reference to it is returned.
    static const ScoreLists kNoBoard;
    const auto holder = holderOf(gameId);
    return holder ? this->*holder : kNoBoard;
}

std::string ScoreManager::jsonFromGameID(int gameId, int tableSchemeId,
                                         std::string_view signature) {
    json::Writer writer;
    return writeBoardKey(writer, gameId, tableSchemeId, signature).finish();
}

std::string ScoreManager::toJson(int gameId, int tableSchemeId, const Score& score,
                                 std::string_view signature, bool overwrite) {
    json::Writer writer;
    // The number sent is decrypted from `hash`, whereas `beats` compares the plain `score` field,
    // so the two have to agree.
    writer.member("score", Utils::int64FromString(Utils::decrypt(score.hash)))
        .member("avatar_index", score.avatar_index)
        .member("avatar_mode", score.avatar_mode)
        .member("picture_url", score.picture_url)
        .member("name", score.name)
        .member("password", Endpoints::getInstance().scorePassword);
    // The same three members that `refresh` sends, so that a score is filed under the key by which
    // its board is fetched.
    return writeBoardKey(writer, gameId, tableSchemeId, signature)
        .member("finish_time", score.finish_time)
        .member("overwrite", overwrite)
        .finish();
}

std::string ScoreManager::jsonFromCode(std::string_view code) {
    return json::Writer().member("code", code).finish();
}

bool ScoreManager::parseScores(int gameId, std::string_view body) {
    const json::Document reply(body);
    if (const auto holder = holderOf(gameId)) this->*holder = listsFrom(reply.root());
    // Anything but an object is no board, and read as an empty one it would rank the player first.
    return reply.root().isObject();
}

// Leaves `amount` as it was when the body cannot be parsed.
bool ScoreManager::amountFromJson(std::string_view body, std::int64_t& amount) {
    const json::Document reply(body);
    if (reply) amount = reply["amount"].asInt64();
    return static_cast<bool>(reply);
}

bool ScoreManager::takeBoard(int gameId, std::string_view body) {
    engine::log("response(A)");
    const bool parsed = parseScores(gameId, body);
    lastRefreshTime = engine::now();
    engine::log("response(B) {}", body);
    return parsed;
}

}  // namespace tavicard
