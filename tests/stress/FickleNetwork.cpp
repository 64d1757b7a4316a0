/*
 * Answers the game's HTTP requests according to a mood, from sound replies to errors, rubbish and
 * delays. start() works out the whole reply at once and stamps it with a due time on the engine's
 * clock; collect() hands it over when that time has come. Requests to the score server go through
 * a real loopback transport, and other hosts get a tiny picture. The worth of a coupon travels
 * with its reply and reaches the ledger on delivery.
 */
#include "stress/FickleNetwork.h"

#include <algorithm>
#include <array>

#include "engine/core/Clock.h"
#include "engine/io/CurlTransport.h"
#include "platform/Endpoints.h"
#include "state/Json.h"
#include "stress/Ledger.h"

namespace stress {
namespace {

using namespace std::string_view_literals;

struct Rubbish {
    std::string_view body;
    std::int64_t chips = 0;  ///< What it is worth as the answer to a coupon.
};

// These bodies arrive with status 200. Only the whole INT64_MAX amount is worth chips; for the
// cut-off, negative and nested amounts the ledger expects no payment.
constexpr Rubbish kRubbish[] = {
    {""},
    {"<html>Bad gateway</html>"},
    {"\xff\xfe\0\x01"sv},
    {"[]"},
    {R"({"amount":)"},
    {R"({"amount":-5000})"},
    {R"({"amount":{"amount":7}})"},
    {R"({"amount":9223372036854775807})", INT64_MAX},
    {R"({"last_24_hours":7,"last_7_days":[null,[],"x",{}],"last_30_days":{"a":1}})"},
    {R"({"last_24_hours":[{"name":"%s%n\u0000\n","score":-9223372036854775808,"avatar_index":-1,
         "finish_time":1e300,"published_at":"9999-99-99T99:99:99Z"},
         {"name":7,"score":1e99,"avatar_index":2147483647,"avatar_mode":9,"finish_time":-1e300}],
         "last_7_days":[{"name":"张","score":4,"avatar_mode":1,"picture_url":"../../a"},
         {"score":9223372036854775807,"avatar_mode":1,"picture_url":"http://pictures.invalid/b"}],
         "last_30_days":[{"score":99,"avatar_index":70,"avatar_mode":1,"picture_url":""}]})"},
};

// The sv suffix counts the NUL bytes in; as a plain C string the picture would end after seven
// bytes.
constexpr std::string_view kOnePixelGif =
    "GIF89a\1\0\1\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

bool isForScoreServer(const engine::HttpRequest& request) {
    return request.url.starts_with(tavicard::Endpoints::getInstance().scoreServerUrl);
}

bool isCoupon(const engine::HttpRequest& request) {
    return request.url.ends_with("/coupon");
}

}  // namespace

FickleNetwork::FickleNetwork(const Mood& mood, Dice& dice, Ledger& ledger)
    : mood_(mood), dice_(dice), ledger_(ledger), loopback_(engine::makeCurlTransport()) {}

// The mood is read here alone, so a later change does not touch replies that are already under
// way.
void FickleNetwork::start(Job job) {
    Reply reply = replyTo(job);
    reply.id = job.id;
    reply.due = engine::now();
    if (mood_ == Mood::Slow) reply.due += dice_.between(0, 5);
    // The reply comes when the read timeout runs out, as it would from a silent host.
    if (mood_ == Mood::Stalling)
        reply.due += std::chrono::duration<double>(job.timeouts.read).count();
    underWay_.push_back(std::move(reply));
}

std::vector<FickleNetwork::Result> FickleNetwork::collect(bool /*wait*/) {
    std::vector<Result> results;
    std::erase_if(underWay_, [&](const Reply& reply) {
        if (reply.due > engine::now()) return false;
        // Noted on delivery and not in start(), since the game cannot pay a coupon before it has
        // the answer. Replies worth 0 are ignored by the ledger.
        ledger_.noteCoupon(reply.chips);
        results.push_back({reply.id, reply.response});
        return true;
    });
    return results;
}

FickleNetwork::Reply FickleNetwork::replyTo(const Job& job) {
    // The three bad moods also let one request in four through, so the game sees good and bad
    // answers mixed.
    if (mood_ == Mood::Healthy || mood_ == Mood::Slow || dice_.oneIn(4)) return soundReply(job);
    if (mood_ == Mood::Rubbish) return rubbishReply(job);
    if (mood_ == Mood::Stalling || dice_.oneIn(2)) return {{.error = "no answer"}};
    // The body promises 1000 chips under a failing status. The reply's chips stay 0, so a game
    // that pays them is caught.
    return {{true, dice_.pick(std::array{302, 403, 404, 500}), R"({"amount":1000})"}};
}

FickleNetwork::Reply FickleNetwork::soundReply(const Job& job) {
    if (!isForScoreServer(job.request)) return {{true, 200, std::string(kOnePixelGif)}};
    loopback_->start({job.id, job.request, {}});
    // The loopback holds just this one job, so the first result is its answer.
    Reply reply{loopback_->collect(true).at(0).response};
    if (isCoupon(job.request) && reply.response.isOk())
        reply.chips = tavicard::json::Document(reply.response.body)["amount"].asInt64();
    return reply;
}

FickleNetwork::Reply FickleNetwork::rubbishReply(const Job& job) {
    const auto [body, chips] = dice_.pick(kRubbish);
    // A coupon never gets the damaged reply below, because a changed byte could alter the amount
    // and the ledger would not know its worth.
    if (isCoupon(job.request)) return {{true, 200, std::string(body)}, chips};
    if (!dice_.oneIn(3)) return {{true, 200, std::string(body)}};
    Reply damaged = soundReply(job);
    std::string& bytes = damaged.response.body;
    // An empty body has no byte to change, and below(0) would divide by zero.
    if (!bytes.empty()) bytes[dice_.below(bytes.size())] = static_cast<char>(dice_.roll());
    return damaged;
}

}  // namespace stress
