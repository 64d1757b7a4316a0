/*
 * Sets a line of text with Pango and measures it. The constructor does all the setup and rejects
 * text that the installed fonts cannot show, so a finished object always holds a usable layout.
 * Sizes go in and come out in pixels, converted to and from Pango's own units.
 */
#include "draw/TextLine.h"

#include <stdexcept>
#include <string>

namespace pictures {
namespace {

// Returns a layout that the caller has to release. The layout holds its own reference to the
// context, so the local one can be dropped here.
PangoLayout* newLayout() {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    // Hinting would fit letters and their widths to the pixel grid at one size, and they would no
    // longer match once the text is scaled. Rounded glyph positions would do the same to the
    // spacing.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return pango_layout_new(context.get());
}

Box inPixels(PangoRectangle box) {
    return {pango_units_to_double(box.x), pango_units_to_double(box.y),
            pango_units_to_double(box.width), pango_units_to_double(box.height)};
}

}  // namespace

TextLine::TextLine(std::string_view text, const char* families, double size, double tracking)
    : layout_(newLayout()) {
    const Owned<PangoAttrList, pango_attr_list_unref> style(pango_attr_list_new());
    // The list takes ownership of each attribute, so they are not freed here. The attributes keep
    // their default range, which covers the whole text.
    for (PangoAttribute* attribute :
         {pango_attr_family_new(families), pango_attr_weight_new(PANGO_WEIGHT_BOLD),
          pango_attr_size_new_absolute(pango_units_from_double(size)),
          pango_attr_letter_spacing_new(pango_units_from_double(tracking))}) {
        pango_attr_list_insert(style.get(), attribute);
    }
    pango_layout_set_attributes(layout_.get(), style.get());
    // The length is passed because a string view need not end in a null character.
    pango_layout_set_text(layout_.get(), text.data(), int(text.size()));
    // The count refers to the text and fonts set above, so this check has to come last.
    if (pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) {
        throw std::runtime_error("no installed font can show \"" + std::string(text) + '"');
    }
}

// The logical width includes the space around the letters, so it suits placing text; `ink` covers
// only what is painted.
double TextLine::width() const {
    PangoRectangle logical;
    pango_layout_line_get_extents(line(), nullptr, &logical);
    return inPixels(logical).width;
}

// Heights above the baseline are negative, so `y` is normally below zero.
Box TextLine::ink() const {
    PangoRectangle ink;
    pango_layout_line_get_extents(line(), &ink, nullptr);
    return inPixels(ink);
}

}  // namespace pictures
