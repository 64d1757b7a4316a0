/*
 * Resolves a font name to a shared font, through one map by name and another by file and face
 * index. The second lets several aliases of the same face share one opened font.
 */
#include "engine/text/FontCache.h"

#include <sstream>

#include "engine/io/Files.h"
#include "engine/text/BitmapFont.h"

namespace engine {
namespace {

// Each line holds a name, a font file and a face index, with tabs between them.
constexpr const char* kAliasList = "fonts/aliases.txt";
constexpr const char* kFallbackAlias = "fonts/Fallback.ttf";

}  // namespace

std::shared_ptr<const Font> FontCache::font(const std::string& name) {
    // A failure is stored as null too: asking again repeats the report but not the search.
    const auto [entry, isNew] = byName_.try_emplace(name);
    if (isNew) entry->second = name.ends_with(".fnt") ? BitmapFont::open(name) : openAlias(name);
    if (!entry->second) files().reportMissing(name);
    return entry->second;
}

std::shared_ptr<const Font> FontCache::openAlias(const std::string& name) {
    const auto place = find(name);
    if (!place) return nullptr;
    auto& face = byFace_[*place];
    if (!face) face = TrueTypeFont::open(files().fullPath(place->first), place->second, fallback());
    return face;
}

std::shared_ptr<const TrueTypeFont::Fallback> FontCache::fallback() {
    // The outer optional tells "not looked up yet" from "looked up, and the list names none".
    if (!fallback_) {
        const auto place = find(kFallbackAlias);
        fallback_ = place ? std::make_shared<TrueTypeFont::Fallback>(files().fullPath(place->first),
                                                                     place->second)
                          : nullptr;
    }
    return *fallback_;
}

std::optional<FontCache::Place> FontCache::find(const std::string& alias) {
    std::istringstream list(files().read(kAliasList).value_or(""));
    std::string name;
    std::string file;
    int index = 0;
    // Skipping white space first takes the line break that reading the number left behind. An
    // index that is not a number ends the search there.
    while (std::getline(list >> std::ws, name, '\t') && std::getline(list, file, '\t') >> index) {
        if (name == alias) return Place{file, index};
    }
    return std::nullopt;
}

}  // namespace engine
