#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sounds {

/// A word of a written line, and the steps for which it lasts.
struct Mark {
    std::string word;
    int step;
    int length;
};

/// A line of music is written in steps of equal length, with blanks between them. A word starts
/// something, "-" holds it and "." is a rest; "|" takes no time and only helps the eye.
struct Line {
    explicit Line(std::string_view text);

    std::vector<Mark> marks;
    int steps = 0;
};

/// The MIDI keys of a note ("C4" is 60; "F#3", "Bb2") or of a chord ("C4+E4+G4").
std::vector<int> keysOf(std::string_view word);

}  // namespace sounds
