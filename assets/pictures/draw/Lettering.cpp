/*
 * Turns labels into outlines that can be filled or stroked like any other shape, shrinking text
 * that is too wide. Drawing and measuring both set the text with `setLine` and apply the same
 * limit, so `letteringWidth` matches what `lettering` draws.
 */
#include "draw/Lettering.h"

#include <algorithm>
#include <memory>

#include "draw/TextLine.h"

namespace pictures {
namespace {

// The height of a capital as a share of the type size, used to centre text on its capitals.
constexpr double kCapitalHeight = 0.72;

TextLine setLine(const Label& label, Type type) {
    return {label.text, headingFamilies(label.language), type.size, type.tracking};
}

}  // namespace

Shape lettering(const Label& label, Point at, Type type) {
    // A `Shape` has to be copyable and a `TextLine` is not, so the copies share one.
    const auto text = std::make_shared<TextLine>(setLine(label, type));
    // Text is never enlarged: 400 pixels with a limit of 300 gives 0.75, and 200 gives 1.
    const double scale = std::min(1.0, type.maxWidth / text->width());
    const double left = type.align == Align::Centre ? -text->width() / 2 : 0;
    return [=](cairo_t* cairo) {
        cairo_save(cairo);
        // The baseline sits half a capital below `at` and is rounded to a whole unit: size 32 at y
        // = 50 gives 61.52, so 62.
        cairo_translate(cairo, at.x, std::round(at.y + scale * type.size * kCapitalHeight / 2));
        cairo_scale(cairo, scale, scale);
        cairo_move_to(cairo, left, 0);
        pango_cairo_layout_line_path(cairo, text->line());
        cairo_restore(cairo);
    };
}

double letteringWidth(const Label& label, Type type) {
    return std::min(type.maxWidth, setLine(label, type).width());
}

const char* headingFamilies(Language language) {
    return language == Language::TraditionalChinese ? "Roboto Slab,Noto Sans CJK TC"
                                                    : "Roboto Slab,Noto Sans CJK SC";
}

}  // namespace pictures
