#include "engine/text/FontCache.h"

#include <sstream>

#include "engine/io/Files.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {
namespace {

// Each line holds a name, a font file and a face index, with tabs between them.
constexpr const char* kAliasList = "fonts/aliases.txt";

}  // namespace

std::shared_ptr<const Font> FontCache::font(const std::string& name) {
    const auto [entry, isNew] = byName_.try_emplace(name);
    if (isNew) entry->second = name.ends_with(".fnt") ? BitmapFont::open(name) : openAlias(name);
    if (!entry->second) files().reportMissing(name);
    return entry->second;
}

std::shared_ptr<const Font> FontCache::openAlias(const std::string& name) {
    std::istringstream list(files().read(kAliasList).value_or(""));
    std::string alias;
    std::string file;
    int index = 0;
    while (std::getline(list >> std::ws, alias, '\t') && std::getline(list, file, '\t') >> index) {
        if (alias != name) continue;
        auto& face = byFace_[{file, index}];
        if (!face) face = TrueTypeFont::open(files().fullPath(file), index);
        return face;
    }
    return nullptr;
}

}  // namespace engine
