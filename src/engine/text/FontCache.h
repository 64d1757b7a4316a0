#pragma once

#include <map>

#include "engine/core/Singleton.h"
#include "engine/text/Font.h"

namespace engine {

/// Opens each font once. A name ending in ".fnt" is a bitmap font among the assets; any other is
/// looked up in the alias list, which leads to an installed font.
class FontCache : public Singleton<FontCache> {
public:
    /// None, and a report, when the font is absent or damaged.
    std::shared_ptr<const Font> font(const std::string& name);

private:
    std::shared_ptr<const Font> openAlias(const std::string& name);

    std::map<std::string, std::shared_ptr<const Font>> byName_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Font>> byFace_;
};

}  // namespace engine
