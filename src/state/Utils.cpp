/*
 * Builds asset names, checks and locates files, makes and cuts strings, and classifies the
 * screen's shape. Both translate functions put a prefix chosen by a prefixOf overload before the
 * name. The three shape tests compare one ratio with different limits, so more than one can hold
 * at once.
 */
#include "state/Utils.h"

#include <bit>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Viewport.h"
#include "engine/io/Files.h"

namespace tavicard {
namespace {

std::string prefixOf(Settings::Language language) {
    switch (language) {
        case Settings::Language::SimplifiedChinese: return "s_";
        case Settings::Language::TraditionalChinese: return "c_";
        case Settings::Language::Indonesian: return "i_";
        default: return "e_";
    }
}

std::string prefixOf(Settings::VoiceOver voiceOver) {
    switch (voiceOver) {
        case Settings::VoiceOver::Mandarin: return "s_";
        case Settings::VoiceOver::Cantonese: return "c_";
        case Settings::VoiceOver::Indonesian: return "i_";
        // Tagalog and Cebuano have a prefix for voices but none for pictures.
        case Settings::VoiceOver::Tagalog: return "tl_";
        case Settings::VoiceOver::Cebuano: return "ceb_";
        default: return "e_";
    }
}

// 0 for a byte that cannot begin a UTF-8 character.
std::size_t characterLength(char lead) {
    // The leading one bits give the length: 0xC3 is 11000011, so 2. A continuation byte has
    // exactly one and gives 0.
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    if (ones == 0) return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

float heightOverWidth() {
    const engine::Size visible = engine::visibleRect().size;
    return visible.height / visible.width;
}

}  // namespace

std::string Utils::translate(std::string_view name, Settings::Language language) {
    return prefixOf(language).append(name);
}

std::string Utils::translateVoiceOver(std::string_view name, Settings::VoiceOver voiceOver) {
    return prefixOf(voiceOver).append(name);
}

std::string Utils::getFont(Settings::Language /*language*/, bool /*bold*/) {
    return "fonts/SourceHanSans-Normal.otf";
}

std::string Utils::imagePath() {
    return engine::files().writablePath() + "images/";
}

bool Utils::isFileExist(const std::string& path) {
    return engine::Files::exists(path);
}

std::string Utils::randomString(int length) {
    constexpr std::string_view kAlphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    // A zero or negative length skips the loop and gives an empty text.
    for (int i = 0; i < length; ++i) text += kAlphabet[engine::random() % kAlphabet.size()];
    return text;
}

std::int64_t Utils::int64FromString(const std::string& text) {
    // strtoll skips leading white space, stops at the first character that does not fit, and stays
    // at the int64 limits on overflow: "12abc" gives 12.
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string Utils::trimStringToSize(std::string_view text, std::size_t start, std::size_t count) {
    std::string result;
    for (std::size_t index = 0; !text.empty(); ++index) {
        const std::size_t length = characterLength(text.front());
        // The loop runs to the end of the text even after `count` characters are taken, so a bad
        // lead byte or a cut-off last character beyond the range still empties the result.
        if (length == 0 || length > text.size()) return {};
        // Subtracting after the first test cannot wrap, whereas start + count could for a very
        // large count.
        if (index >= start && index - start < count) result += text.substr(0, length);
        text.remove_prefix(length);
    }
    return result;
}

bool Utils::is4To3() {
    return heightOverWidth() < 1.6f;
}

bool Utils::smallerThan3To2() {
    return heightOverWidth() < 1.5f;
}

bool Utils::heightToWidthGreaterThan2() {
    // A 16:9 screen, at about 1.78, stays below this limit; a 2:1 screen passes it.
    return heightOverWidth() > 1.8f;
}

}  // namespace tavicard
