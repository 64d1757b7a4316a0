/*
 * Moves JSON documents to and from the key-value store and adds the outer object on writing: an
 * empty roster under "players" is stored as {"players": []}.
 */
#include "state/Storage.h"

#include "engine/io/KeyValueStore.h"

namespace tavicard {

json::Document loadDocument(std::string_view key) {
    return json::Document(engine::store().getString(key));
}

void keepDamaged(std::string_view key) {
    engine::store().keepAside(key);
}

void saveDocument(std::string_view key, const std::function<void(json::Writer&)>& writeContent) {
    json::Writer writer;
    // The name is already written at this point, so the callback has to supply exactly one value.
    writeContent(writer.key(key));
    engine::store().setString(key, writer.finish());
}

}  // namespace tavicard
