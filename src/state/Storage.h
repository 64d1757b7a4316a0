#pragma once

#include <functional>
#include <string_view>

#include "state/Json.h"

namespace tavicard {

// Every stored document is an object whose one member is named like the document's key.

/// The document under `key`; false when there is none or it does not parse.
json::Document loadDocument(std::string_view key);

/// Keeps the stored text of `key` beside the saved game, for a reader that cannot take it whole
/// and is about to replace it, and has the player told where it lies. A missing text is no loss.
void keepDamaged(std::string_view key);

/// Stores the one value that `writeContent` writes.
void saveDocument(std::string_view key, const std::function<void(json::Writer&)>& writeContent);

// A record's `Layout` lists its stored fields once, for reading and for writing: its static
// `fields(record, visit)` calls `visit(name, field)` for each, in the stored order.

/// What `object` lacks stays as it is in `record`.
template <class Layout, class Record>
Record readRecord(json::Value object, Record record) {
    Layout::fields(record,
                   [&](std::string_view name, auto& field) { object[name].readInto(field); });
    return record;
}

/// Whether `object` is an object that `readRecord` takes whole: each member it names is absent or
/// of its field's type.
template <class Layout, class Record>
bool holdsWhole(json::Value object, const Record& record) {
    bool whole = object.isObject();
    Layout::fields(record, [&](std::string_view name, const auto& field) {
        whole = whole && object[name].fits(field);
    });
    return whole;
}

template <class Layout, class Record>
void writeFields(json::Writer& writer, const Record& record) {
    Layout::fields(record, [&](std::string_view name, auto& field) { writer.member(name, field); });
}

}  // namespace tavicard
