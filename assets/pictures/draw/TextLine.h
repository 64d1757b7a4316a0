#pragma once

#include <string_view>

#include <pango/pangocairo.h>

#include "draw/Geometry.h"
#include "draw/Owned.h"

namespace pictures {

/// One line of bold text set by Pango, unhinted so that it can be scaled and turned.
class TextLine {
public:
    /// `families` are tried in order, with commas between them. Throws when a character is in
    /// no installed font.
    TextLine(std::string_view text, const char* families, double size, double tracking = 0);

    double width() const;
    /// Measured from the left end of the baseline.
    Box ink() const;
    PangoLayoutLine* line() const { return pango_layout_get_line_readonly(layout_.get(), 0); }

private:
    Owned<PangoLayout, g_object_unref> layout_;
};

}  // namespace pictures
