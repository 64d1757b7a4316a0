/*
 * Turns request bodies into typed requests and replies into JSON text. A reader hands the body to
 * `Members`, which parses it with `Document` and then checks a member's presence, type and limits
 * as it is fetched; a member that fails leaves as a `Refusal` with status 400 that names it.
 * Replies with content go the other way through `objectOf`, which opens and closes the outer
 * object around a callback that writes the members.
 */
#include "server/Protocol.h"

#include <fmt/chrono.h>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "server/Number.h"

namespace server {
namespace {

bool isUtf8(std::string_view text) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    for (unsigned codePoint = 0; bytes.Tell() < text.size();) {
        // A sequence cut off at the end fails too: past its last byte the stream yields zeros,
        // which are no continuation bytes.
        if (!rapidjson::UTF8<>::Decode(bytes, &codePoint)) return false;
    }
    return true;
}

/// Converts numbers itself: RapidJSON's conversion reads far outside its table of powers when an
/// exponent overflows. A number that no double can hold becomes null.
class Document : public rapidjson::Document {
public:
    /// Stays null unless `body` is JSON.
    explicit Document(std::string_view body) {
        auto parse = [&](rapidjson::Document&) {
            using namespace rapidjson;
            MemoryStream bytes(body.data(), body.size());
            // The handler must be this class, not the base passed to the lambda, or the parser
            // would call the base's `RawNumber`, which stores numbers as strings. Iterative
            // parsing keeps deeply nested arrays from using up the call stack.
            return !Reader()
                        .Parse<kParseIterativeFlag | kParseNumbersAsStringsFlag>(bytes, *this)
                        .IsError();
        };
        // `Populate` takes over a value only if the lambda returns true, so a failed parse leaves
        // null.
        Populate(parse);
    }

    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        // Integers are tried first to keep all 64 bits, which a double may round above 2^53. For
        // 1.5 the integer fails at the point and the double is stored; 1e999 fits neither and
        // becomes null.
        if (const auto integer = numberFrom<std::int64_t>({digits, length})) return Int64(*integer);
        const auto real = numberFrom<double>({digits, length});
        return real ? Double(*real) : Null();
    }
};

/// The members of a request, each of which must be there and be of its type.
class Members {
public:
    explicit Members(std::string_view body) : document_(body) {
        if (!document_.IsObject()) {
            throw Refusal(Status::BadRequest, "the body is not a JSON object");
        }
    }

    template <class Type>
    Type get(const char* name) const {
        const rapidjson::Value& value = member(name);
        // No conversion takes place: for an `int`, 5 passes, but 5.0, "5" and 5000000000 are
        // refused.
        require(value.Is<Type>(), name);
        return value.Get<Type>();
    }

    double seconds(const char* name) const {
        const rapidjson::Value& value = member(name);
        // `get<double>` would refuse a whole number such as 12, which is stored as an integer.
        require(value.IsNumber() && value.GetDouble() >= 0, name);
        return value.GetDouble();
    }

    /// The encoding is checked after parsing, since an escape can spell half a surrogate pair.
    std::string text(const char* name, std::size_t maxBytes = kMaxTextBytes) const {
        std::string text(get<const char*>(name));
        // The copy ends at the first zero byte, so a text with an escaped NUL in it comes out
        // shorter than its stated length and is refused.
        require(text.size() == member(name).GetStringLength(), name);
        require(text.size() <= maxBytes && isUtf8(text), name);
        return text;
    }

    BoardKey boardKey() const { return {get<int>("game_id"), get<int>("table_scheme_id")}; }

private:
    const rapidjson::Value& member(const char* name) const {
        const auto found = document_.FindMember(name);
        require(found != document_.MemberEnd(), name);
        return found->value;
    }

    static void require(bool sound, const char* name) {
        if (!sound) throw Refusal(Status::BadRequest, fmt::format("missing or bad {}", name));
    }

    Document document_;
};

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Writer& json, const char* name, const std::string& text) {
    json.Key(name);
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeInteger(Writer& json, const char* name, std::int64_t value) {
    json.Key(name);
    json.Int64(value);
}

void writeEntry(Writer& json, const Entry& entry) {
    json.StartObject();
    writeText(json, "name", entry.name);
    writeInteger(json, "score", entry.score);
    writeInteger(json, "avatar_index", entry.avatarIndex);
    writeInteger(json, "avatar_mode", entry.avatarMode);
    writeText(json, "picture_url", entry.pictureUrl);
    // Seconds become a UTC date: 86400 is written as 1970-01-02 00:00:00.
    writeText(json, "published_at",
              fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(entry.publishedAt)));
    json.Key("finish_time");
    json.Double(entry.finishTime);
    json.EndObject();
}

std::string objectOf(const auto& writeMembers) {
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
    json.StartObject();
    writeMembers(json);
    json.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

BoardKey readBoardRequest(std::string_view body) {
    return Members(body).boardKey();
}

ScoreRequest readScoreRequest(std::string_view body) {
    const Members members(body);
    // Members are read in the order written here, so with several bad ones the refusal names the
    // first.
    const Entry entry{.name = members.text("name"),
                      .score = members.get<std::int64_t>("score"),
                      .finishTime = members.seconds("finish_time"),
                      .avatarIndex = members.get<int>("avatar_index"),
                      .avatarMode = members.get<int>("avatar_mode"),
                      .pictureUrl = members.text("picture_url", kMaxUrlBytes)};
    const Submission submission{.board = members.boardKey(),
                                .entry = entry,
                                .signature = members.text("player_signature"),
                                .overwrite = members.get<bool>("overwrite")};
    std::string password = members.text("password");
    return {submission, std::move(password)};
}

std::string readCouponRequest(std::string_view body) {
    return Members(body).text("code");
}

std::string boardReply(const Board& board) {
    return objectOf([&](Writer& json) {
        // A period without scores still gets its key, with an empty array.
        for (std::size_t period = 0; period < board.size(); ++period) {
            json.Key(kPeriods[period].name);
            json.StartArray();
            for (const Entry& entry : board[period]) writeEntry(json, entry);
            json.EndArray();
        }
    });
}

std::string scoreReply() {
    return "{}";
}

std::string couponReply(std::int64_t amount) {
    return objectOf([&](Writer& json) { writeInteger(json, "amount", amount); });
}

std::string errorReply(const std::string& reason) {
    return objectOf([&](Writer& json) { writeText(json, "error", reason); });
}

}  // namespace server
