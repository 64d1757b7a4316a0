#pragma once

#include <map>
#include <optional>

#include "engine/core/Singleton.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

/// Opens each font once. A name ending in ".fnt" is a bitmap font among the assets; any other is
/// looked up in the alias list, which leads to an installed font. The list may name a fallback,
/// which draws what the other TrueType fonts lack.
class FontCache : public Singleton<FontCache> {
public:
    /// None, and a report, when the font is absent or damaged.
    std::shared_ptr<const Font> font(const std::string& name);

private:
    using Place = std::pair<std::string, int>;  ///< A font file and a face index.

    std::shared_ptr<const Font> openAlias(const std::string& name);
    std::shared_ptr<const TrueTypeFont::Fallback> fallback();
    static std::optional<Place> find(const std::string& alias);

    std::map<std::string, std::shared_ptr<const Font>> byName_;
    std::map<Place, std::shared_ptr<const Font>> byFace_;
    std::optional<std::shared_ptr<const TrueTypeFont::Fallback>> fallback_;
};

}  // namespace engine
