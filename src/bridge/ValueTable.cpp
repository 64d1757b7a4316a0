/*
 * Turns a JSON asset into a map from number to text, which lookups then answer from. Loading walks
 * the fixed list of settings, so names in the asset that are not listed are ignored. Before the
 * first load, every lookup gives an empty text.
 */
#include "bridge/ValueTable.h"

#include <rapidjson/document.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace tavicard {
namespace {

// One name may serve several numbers: 16 to 19 all read `ad_unit_7`.
struct Setting {
    int id;
    const char* name;
};

// The Java side joins the pieces into two keys, and chooses which unit serves which advertisement.
constexpr Setting kSettings[] = {
    {0, "store_key_piece_1"},
    {1, "store_key_piece_2"},
    {2, "store_key_piece_3"},
    {3, "store_key_piece_4"},
    {4, "store_key_piece_5"},
    {5, "store_key_piece_6"},
    {6, "ad_publisher"},
    {7, "ad_app"},
    {8, "ad_app"},
    {9, "ad_unit_1"},
    {11, "ad_unit_2"},
    {12, "ad_unit_3"},
    {13, "ad_unit_4"},
    {14, "ad_unit_5"},
    {15, "ad_unit_6"},
    {16, "ad_unit_7"},
    {17, "ad_unit_7"},
    {18, "ad_unit_7"},
    {19, "ad_unit_7"},
    {33, "ad_unit_8"},
    {34, "ad_unit_9"},
    {35, "ad_unit_10"},
    {36, "ad_unit_11"},
};

}  // namespace

void ValueTable::load() {
    values_.clear();
    // A file that cannot be read counts as an empty object, so it passes the check below without a
    // log line.
    const std::string text = engine::files().read(kFileName).value_or("{}");
    rapidjson::Document document;
    // Iterative parsing keeps deeply nested input from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("{} is not a JSON object", kFileName);
        return;
    }
    for (const auto& [id, name] : kSettings) {
        const auto member = document.FindMember(name);
        if (member != document.MemberEnd() && member->value.IsString()) {
            values_[id] = member->value.GetString();
        }
    }
}

std::string ValueTable::get(int id) const {
    const auto found = values_.find(id);
    return found == values_.end() ? std::string() : found->second;
}

}  // namespace tavicard
