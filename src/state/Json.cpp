/*
 * Wraps RapidJSON for reading and writing. To read, Tree parses the text, Document keeps the tree
 * only if that worked, and a Value is a bare pointer into it, null where nothing was found. To
 * write, Writer opens the root object when it is built, takes keys and values in order, and closes
 * the root in finish, which therefore comes last and only once.
 */
#include "state/Json.h"

#include <charconv>
#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tavicard::json {
namespace {

rapidjson::SizeType lengthOf(std::string_view text) {
    return static_cast<rapidjson::SizeType>(text.size());
}

// RapidJSON refuses a null pointer even for an empty text.
const char* bytesOf(std::string_view text) {
    return text.empty() ? "" : text.data();
}

// Converts numbers itself, because RapidJSON's conversion loses the last digits of a time and
// overflows on extreme exponents. The values live in a pool that is freed in one piece.
class Tree : public rapidjson::Document {
public:
    bool parse(std::string_view text) {
        // The second flag makes the reader pass each number to RawNumber as text instead of
        // converting it.
        constexpr unsigned kFlags =
            rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream stream(text.data(), text.size());
        bool parsed = false;
        auto fill = [&](rapidjson::Document&) {
            // The reader takes a zero byte for the end, so see that it got to the real one.
            parsed = !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError() &&
                     stream.Tell() == text.size();
            return parsed;
        };
        // Populate moves the result into the root only if fill returned true, and it returns the
        // document itself, so parsed carries the outcome out.
        Populate(fill);
        return parsed;
    }

    // Tries an integer, then a real, and accepts only a conversion that uses every character: 12
    // stays an integer, while 1.5 stops at the point and becomes a real. 1e999 fits neither and
    // becomes null, so it costs only its own value; returning false would end the whole parse.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        const auto readAs = [&](auto& number) {
            const auto [end, error] = std::from_chars(digits, digits + length, number);
            return error == std::errc() && end == digits + length;
        };
        if (std::int64_t integer = 0; readAs(integer)) return Int64(integer);
        if (double real = 0; readAs(real)) return Double(real);
        return Null();
    }
};

}  // namespace

bool Value::isObject() const {
    return value_ && value_->IsObject();
}

bool Value::isArray() const {
    return value_ && value_->IsArray();
}

bool Value::isInt() const {
    return value_ && value_->IsInt();
}

Value Value::operator[](std::string_view name) const {
    // Looking into nothing gives nothing, so lookups can be chained without a test in between.
    if (!isObject()) return {};
    for (const auto& member : value_->GetObject()) {
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
            return Value(&member.value);
        }
    }
    return {};
}

std::vector<Value> Value::elements() const {
    if (!isArray()) return {};
    std::vector<Value> result;
    for (const auto& element : value_->GetArray()) result.push_back(Value(&element));
    return result;
}

int Value::asInt(int fallback) const {
    return isInt() ? value_->GetInt() : fallback;
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    return value_ && value_->IsInt64() ? value_->GetInt64() : fallback;
}

double Value::asDouble(double fallback) const {
    return value_ && value_->IsNumber() ? value_->GetDouble() : fallback;
}

std::string Value::asString(std::string_view fallback) const {
    if (!value_ || !value_->IsString()) return std::string(fallback);
    // The length goes along because a JSON string may hold a zero byte, at which a plain pointer
    // would end the text.
    return {value_->GetString(), value_->GetStringLength()};
}

bool Value::asBool(bool ifAbsent) const {
    return value_ ? value_->IsTrue() : ifAbsent;
}

bool Value::fits(const std::int64_t& /*field*/) const {
    return !value_ || value_->IsInt64();
}

bool Value::fits(const double& /*field*/) const {
    return !value_ || value_->IsNumber();
}

bool Value::fits(const std::string& /*field*/) const {
    return !value_ || value_->IsString();
}

bool Value::fits(const bool& /*field*/) const {
    return !value_ || value_->IsBool();
}

Document::Document(std::string_view text) {
    auto tree = std::make_shared<Tree>();
    if (tree->parse(text)) tree_ = std::move(tree);
}

Value Document::root() const {
    return Value(tree_.get());
}

struct Writer::Output {
    // Declared before the writer, which is built on it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

Writer::Writer() : output_(std::make_unique<Output>()) {
    beginObject();
}

// Defined here because unique_ptr can delete an Output only where that type is complete.
Writer::~Writer() = default;

Writer& Writer::key(std::string_view name) {
    output_->writer.Key(bytesOf(name), lengthOf(name));
    return *this;
}

Writer& Writer::value(bool flag) {
    output_->writer.Bool(flag);
    return *this;
}

Writer& Writer::value(std::int64_t number) {
    output_->writer.Int64(number);
    return *this;
}

Writer& Writer::value(double number) {
    // By default RapidJSON writes no digits for infinity or NaN, which would leave a key without
    // its value.
    output_->writer.Double(std::isfinite(number) ? number : 0);
    return *this;
}

Writer& Writer::value(std::string_view text) {
    output_->writer.String(bytesOf(text), lengthOf(text));
    return *this;
}

Writer& Writer::object(std::string_view finished) {
    // RapidJSON would copy it letter by letter, so it only gets to set the comma.
    output_->writer.RawValue("", 0, rapidjson::kObjectType);
    // Push makes room at the buffer's end and returns where it starts. The text is not checked, so
    // anything but one whole object would break the result.
    finished.copy(output_->buffer.Push(finished.size()), finished.size());
    return *this;
}

Writer& Writer::beginObject() {
    output_->writer.StartObject();
    return *this;
}

Writer& Writer::endObject() {
    output_->writer.EndObject();
    return *this;
}

Writer& Writer::beginArray() {
    output_->writer.StartArray();
    return *this;
}

Writer& Writer::endArray() {
    output_->writer.EndArray();
    return *this;
}

std::string Writer::finish() {
    endObject();
    return {output_->buffer.GetString(), output_->buffer.GetSize()};
}

}  // namespace tavicard::json
