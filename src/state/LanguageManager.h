#pragma once

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "state/Json.h"
#include "state/TextFormat.h"

namespace tavicard {

/// The UI texts of the user's language. A key is the English text, or a short name for a long one.
class LanguageManager : public engine::Singleton<LanguageManager> {
public:
    /// Loads the table of the session's language. If that fails, the present table stays.
    void refresh();

    /// The text for `key`, or the key itself when the table has none. "%%" becomes "%".
    static std::string getString(std::string_view key);

    /// `getString(key)` filled with texts and integers; see `formatText`.
    template <class... Args>
    static std::string format(std::string_view key, const Args&... args) {
        return formatText(getString(key), {args...});
    }

    /// The same, cut between characters to at most `maxBytes`.
    template <class... Args>
    static std::string formatCut(std::size_t maxBytes, std::string_view key, const Args&... args) {
        return std::string(engine::utf8::truncate(format(key, args...), maxBytes));
    }

    /// Fills the stored text in one step, so here "%%s" is not a conversion.
    template <class... Args>
    std::string getStringForKey(std::string_view key, const Args&... args) const {
        return formatText(storedText(key), {args...});
    }
    /// Without arguments, conversions are left for a later step.
    std::string getStringForKey(std::string_view key) const;

private:
    std::string storedText(std::string_view key) const { return table_[key].asString(key); }

    json::Document table_;
};

}  // namespace tavicard
