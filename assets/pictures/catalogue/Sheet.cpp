/*
 * Turns the catalogue's lines into named pictures and paints them. add makes one picture per copy,
 * addTranslated calls it once per language, and splitByLanguage later sorts the pictures again by
 * the prefix in their names.
 */
#include "catalogue/Sheet.h"

#include <algorithm>
#include <iterator>

namespace pictures {

Bitmap render(const Picture& picture) {
    Canvas canvas(picture.size);
    picture.painter(canvas, picture.variant);
    return canvas.bitmap();
}

Sheet::Sheet(std::string name, const std::vector<Plain>& plain, const std::vector<Worded>& worded)
    : name_(std::move(name)) {
    for (const Plain& line : plain) add(line);
    for (const Worded& line : worded) addTranslated(line);
}

void Sheet::add(const Plain& line) {
    const auto addCopy = [&](const char* ending, State state) {
        pictures_.push_back({line.name + ending, line.size, line.painter, {state, line.label}});
    };
    addCopy(line.copies == Copies::Single ? ".png" : "_off.png", State::Normal);
    // The comparison relies on the order of Copies, where OffOnDisabled follows OffOn; Single and
    // Off stop at one picture.
    if (line.copies >= Copies::OffOn) addCopy("_on.png", State::Lit);
    if (line.copies == Copies::OffOnDisabled) addCopy("_disabled.png", State::Disabled);
}

void Sheet::addTranslated(const Worded& line) {
    for (const Language language : kLanguages) {
        add({translated(line.name, language), line.size, line.copies, line.painter,
             line.words.in(language)});
    }
}

std::vector<Sheet> Sheet::splitByLanguage() const {
    std::vector<Sheet> sheets{*this};
    for (const Language language : kLanguages) {
        if (language == Language::English) continue;
        // Translating an empty name gives the bare prefix. Sorting goes by name alone, so a
        // picture added as Plain moves too if its name starts with that prefix.
        const auto isOfLanguage = [prefix = translated("", language)](const Picture& picture) {
            return picture.name.starts_with(prefix);
        };
        Sheet own(translated(name_, language));
        std::ranges::copy_if(pictures_, std::back_inserter(own.pictures_), isOfLanguage);
        // Only the copy at the front loses pictures; pictures_ stays whole, as the method is
        // const.
        std::erase_if(sheets.front().pictures_, isOfLanguage);
        // A sheet without words in this language would be empty, so none is returned for it.
        if (!own.pictures_.empty()) sheets.push_back(std::move(own));
    }
    return sheets;
}

}  // namespace pictures
