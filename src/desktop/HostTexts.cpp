/*
 * Picks a text by the language setting at the moment of the call, so a text fetched earlier does
 * not follow a later change.
 */
#include "desktop/HostTexts.h"

#include <fmt/core.h>

#include "state/Session.h"

namespace tavicard {

std::string HostText::str() const {
    switch (Session::getInstance().settings.language) {
        case Settings::Language::SimplifiedChinese: return simplified;
        case Settings::Language::TraditionalChinese: return traditional;
        default: return english;
    }
}

std::string HostText::inEveryLanguage() const {
    return fmt::format("{}\n{}\n{}", english, simplified, traditional);
}

}  // namespace tavicard
