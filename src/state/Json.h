#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <rapidjson/fwd.h>

namespace tavicard::json {

/// A place in a `Document`, valid while that lives. Nothing may be there, and no read can fail:
/// what is absent, of another type or out of range gives the fallback.
class Value {
public:
    Value() = default;

    bool isPresent() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;
    /// Whether this is an integer that fits 32 bits.
    bool isInt() const;

    /// The first member of that name.
    Value operator[](std::string_view name) const;
    /// Empty for anything but an array.
    std::vector<Value> elements() const;

    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// Takes integers too.
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// Whatever is present and is not `true` is false.
    bool asBool(bool ifAbsent = false) const;

    /// Keeps a number that the enumeration has no name for.
    template <class Enum>
    Enum asEnum(Enum fallback = {}) const {
        return static_cast<Enum>(asInt(static_cast<int>(fallback)));
    }

    /// Reads by the type of `field`, whose present value is the fallback.
    void readInto(int& field) const { field = asInt(field); }
    void readInto(std::int64_t& field) const { field = asInt64(field); }
    void readInto(double& field) const { field = asDouble(field); }
    void readInto(std::string& field) const { field = asString(field); }
    void readInto(bool& field) const { field = asBool(field); }
    template <class Enum>
    void readInto(Enum& field) const {
        field = asEnum(field);
    }

    /// Whether `readInto(field)` would take what is here as it stands, which it always does
    /// when nothing is here.
    bool fits(const int& /*field*/) const { return !value_ || isInt(); }
    bool fits(const std::int64_t& field) const;
    bool fits(const double& field) const;
    bool fits(const std::string& field) const;
    bool fits(const bool& field) const;
    template <class Enum>
    bool fits(const Enum& /*field*/) const {
        return fits(int());
    }

private:
    friend class Document;
    explicit Value(const rapidjson::Value* value) : value_(value) {}

    const rapidjson::Value* value_ = nullptr;
};

/// A parsed text. Neither parsing nor destroying it recurses, so any depth of nesting is safe.
class Document {
public:
    Document() = default;
    /// Strict JSON only: no comments, and nothing after the root value.
    explicit Document(std::string_view text);

    /// Whether the text parsed. If it did not, everything is absent.
    explicit operator bool() const { return tree_ != nullptr; }

    Value root() const;
    Value operator[](std::string_view name) const { return root()[name]; }

private:
    std::shared_ptr<const rapidjson::Document> tree_;
};

/// Writes one object as compact text, members in the order given:
/// `Writer().member("code", code).finish()`.
class Writer {
public:
    Writer();
    ~Writer();

    template <class T>
    Writer& member(std::string_view name, const T& content) {
        return key(name).value(content);
    }
    /// Names the value, object or array that comes next.
    Writer& key(std::string_view name);

    Writer& value(bool flag);
    Writer& value(int number) { return value(std::int64_t{number}); }
    Writer& value(std::int64_t number);
    /// JSON has no infinity and no NaN; they are written as zero.
    Writer& value(double number);
    Writer& value(std::string_view text);
    Writer& value(const char* text) { return value(std::string_view(text)); }

    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    Writer& value(Enum number) {
        return value(static_cast<int>(number));
    }

    template <class T>
    Writer& value(const std::vector<T>& list) {
        beginArray();
        for (const T& element : list) value(element);
        return endArray();
    }

    /// Puts in an object that another writer has finished.
    Writer& object(std::string_view finished);

    Writer& beginObject();
    Writer& endObject();
    Writer& beginArray();
    Writer& endArray();

    /// Closes the root object and gives the text.
    std::string finish();

private:
    struct Output;
    std::unique_ptr<Output> output_;
};

}  // namespace tavicard::json
