/*
 * Loads the text table of the chosen language and looks texts up by key. The setting is read only
 * in refresh, so that must run again after the language changes.
 */
#include "state/LanguageManager.h"

#include <utility>

#include "engine/io/Files.h"
#include "state/Session.h"

namespace tavicard {
namespace {

std::string_view tableFileOf(Settings::Language language) {
    switch (language) {
        case Settings::Language::SimplifiedChinese: return "cn.json";
        case Settings::Language::TraditionalChinese: return "ct.json";
        default: return "en.json";
    }
}

}  // namespace

void LanguageManager::refresh() {
    const std::string_view file = tableFileOf(Session::getInstance().settings.language);
    // A file that cannot be read counts as empty text, which does not parse, so it ends like a
    // broken one: the former table stays in use.
    if (json::Document table{engine::files().read(file).value_or("")}) {
        table_ = std::move(table);
    } else {
        engine::files().reportMissing(file);
    }
}

std::string LanguageManager::getString(std::string_view key) {
    return getInstance().getStringForKey(key);
}

std::string LanguageManager::getStringForKey(std::string_view key) const {
    std::string text = storedText(key);
    // Turns each doubled percent sign into one. The search resumes behind the sign that was kept,
    // so %%%% becomes %% and not a single %.
    for (auto at = text.find("%%"); at != text.npos; at = text.find("%%", at + 1)) {
        text.erase(at, 1);
    }
    return text;
}

}  // namespace tavicard
