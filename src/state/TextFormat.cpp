/*
 * Expands a pattern without ever passing the pattern itself to a formatter. formatText walks it
 * through a string_view that the take helpers shorten from the front, so each leaves the remainder
 * to the next. For a conversion it picks an argument, and takeConversion rebuilds a small
 * specification from the accepted characters for fmt::sprintf. A failure at any point returns the
 * whole pattern, not the part built so far.
 */
#include "state/TextFormat.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

namespace tavicard {
namespace {

// Takes at most `most` leading characters that are among `choices`.
std::string take(std::string_view& text, std::string_view choices, std::size_t most) {
    // When the whole text matches, find_first_not_of gives npos; `most` then sets the limit and
    // substr stops at the end.
    std::string taken(text.substr(0, std::min(text.find_first_not_of(choices), most)));
    text.remove_prefix(taken.size());
    return taken;
}

// The index that a leading "2$" names.
std::optional<std::size_t> takePosition(std::string_view& text) {
    // One digit only: in "%10$d" the 10 is later read as a width, and the '$' then fails as a
    // letter.
    if (text.size() < 2 || text[0] < '1' || text[0] > '9' || text[1] != '$') return std::nullopt;
    const std::size_t index = text[0] - '1';
    text.remove_prefix(2);
    return index;
}

// Only what suits the argument is taken, so nothing else ever reaches the formatter.
std::optional<std::string> takeConversion(std::string_view& text, const TextArgument& argument) {
    const bool isNumber = std::holds_alternative<std::int64_t>(argument);
    const std::string flags = take(text, isNumber ? "-+0" : "-", 3);
    const std::string width = take(text, "0123456789", 2);
    // The argument is 64 bits wide, so "%d", "%ld" and "%lld" all become "%lld".
    if (isNumber) take(text, "l", 2);
    const std::string letter = take(text, isNumber ? "di" : "s", 1);
    if (letter.empty()) return std::nullopt;

    const std::string conversion = "%" + flags + width + (isNumber ? "ll" : "") + letter;
    return std::visit([&](auto value) { return fmt::sprintf(conversion, value); }, argument);
}

}  // namespace

std::string formatText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string text;
    std::size_t next = 0;
    for (std::string_view rest = pattern; !rest.empty();) {
        const char character = rest.front();
        rest.remove_prefix(1);
        if (character != '%' || take(rest, "%", 1) == "%") {
            text += character;
            continue;
        }
        // next++ is evaluated even when a position is found, so a numbered conversion advances the
        // count too.
        const std::size_t index = takePosition(rest).value_or(next++);
        if (index >= arguments.size()) return std::string(pattern);
        const auto piece = takeConversion(rest, std::data(arguments)[index]);
        if (!piece) return std::string(pattern);
        text += *piece;
    }
    return text;
}

}  // namespace tavicard
