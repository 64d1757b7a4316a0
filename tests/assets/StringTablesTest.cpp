/*
 * Checks that the language files agree with each other and with the arguments that the screens
 * pass. Each file is loaded into a map from key to text; the placeholders of a text are reduced to
 * their numbers and letters, so that languages may order them differently and still compare equal.
 */
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace {

using Table = std::map<std::string, std::string>;
/// The conversion letter of each argument, by its number.
using Arguments = std::map<int, std::string>;

/// What the screens pass to the texts that are formats.
const std::map<std::string, Arguments> kFormats{
    {"Buy info", {{1, "s"}}},
    {"Do you confirm to unlock this avatar?", {{1, "s"}}},
    {"No buy chips reward", {{1, "s"}}},
    {"Not enough balance to enter", {{1, "s"}}},
    {"Random reward info", {{1, "s"}}},
    {"Random reward message", {{1, "s"}}},
    {"Result info", {{1, "d"}, {2, "d"}, {3, "d"}}},
    {"Use info", {{1, "s"}}},
    {"You earned message", {{1, "s"}}},
};

Table load(const std::string& file) {
    rapidjson::Document document;
    // Text that is not valid UTF-8 fails to parse. The document is then no object, the table stays
    // empty and the comparison of keys fails.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(
        engine::files().read(file).value_or("").c_str());
    Table table;
    if (!document.IsObject()) return table;
    for (const auto& [key, text] : document.GetObject()) {
        // RapidJSON keeps repeated members, so a key that is there twice shows up as a refused
        // insertion.
        EXPECT_TRUE(table.emplace(key.GetString(), text.GetString()).second)
            << "twice: " << key.GetString();
    }
    return table;
}

std::set<std::string> keysOf(const Table& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table) keys.insert(key);
    return keys;
}

// Both "%s has %d" and "%2$d for %1$s" give {1: s, 2: d}.
Arguments argumentsOf(const std::string& text) {
    static const std::regex kConversion(R"(%(?:(\d)\$)?(.?))");
    Arguments arguments;
    int next = 1;
    for (std::sregex_iterator at(text.begin(), text.end(), kConversion), end; at != end; ++at) {
        const std::smatch& match = *at;
        // Letters are appended, so an argument used twice reads "ss" and matches no expected
        // entry. A doubled percent sign also counts, with "%" as its letter.
        arguments[match[1].matched ? std::stoi(match[1]) : next++] += match[2];
    }
    return arguments;
}

class StringTables : public support::EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(StringTables, HoldTheSameKeysAndThePlaceholdersThatTheScreensFill) {
    const Table table = load(GetParam());
    // For en.json this compares the file with itself; the other languages may neither lack a key
    // nor add one.
    EXPECT_THAT(keysOf(table), testing::ContainerEq(keysOf(load("en.json"))));

    std::map<std::string, Arguments> formats;
    for (const auto& [key, text] : table) {
        EXPECT_NE(text, "") << key;
        // Texts without placeholders are left out, so the maps match only if no format lost one
        // and no plain text gained one.
        if (const Arguments found = argumentsOf(text); !found.empty()) formats[key] = found;
    }
    EXPECT_EQ(formats, kFormats);
}

TEST_P(StringTables, LeaveABlankWhereANumberFollows) {
    Table table = load(GetParam());
    for (const char* key : {"\nRank no.", "Balance:", "Bet Unit:", "Current Running Count:",
                            "Deck Left:", "Previous Running Count:", "Running Count:", "You score ",
                            "Your balance ", "Your time"}) {
        // A missing key yields an empty text here, which fails as well.
        EXPECT_THAT(table[key], testing::EndsWith(" ")) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StringTables, testing::Values("en.json", "cn.json", "ct.json"));

}  // namespace
