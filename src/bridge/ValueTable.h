#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"

namespace tavicard {

/// The store keys and advertising ids that the Java side reads by number.
///
/// They belong to whoever publishes the game, who adds the asset `kFileName`: one JSON object of
/// texts, under the names that ValueTable.cpp lists. What it does not give is an empty text.
class ValueTable : public engine::Singleton<ValueTable> {
public:
    static constexpr const char* kFileName = "value_table.json";

    void load();
    std::string get(int id) const;

private:
    std::map<int, std::string> values_;
};

}  // namespace tavicard
