/*
 * Parses written music: a line into words with a start and a length in steps, and a word into MIDI
 * keys. Words are kept as plain text here, so the same line format also carries chord names and
 * drum strokes.
 */
#include "sounds/Notation.h"

#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

// The position of a letter is its distance from C in semitones; the blanks stand for the black
// keys.
constexpr std::string_view kOctave = "C D EF G A B";

int keyOf(const std::string& note) {
    const std::size_t letter = kOctave.find(note.at(0));
    if (letter == kOctave.npos) throw std::runtime_error("not a note: " + note);
    const int accidental = (note.at(1) == '#') - (note.at(1) == 'b');
    const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
    // "Bb2" gives (2 + 1) * 12 + 11 - 1 = 46.
    return (octave + 1) * kOctave.size() + letter + accidental;
}

}  // namespace

Line::Line(std::string_view text) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            if (marks.empty()) throw std::runtime_error("nothing to hold in " + std::string(text));
            ++marks.back().length;
        } else if (word != ".") {
            marks.push_back({word, steps, 1});
        }
        // Rests and holds count as steps too; only "|" skips this.
        ++steps;
    }
}

std::vector<int> keysOf(std::string_view word) {
    std::istringstream notes{std::string(word)};
    std::vector<int> keys;
    for (std::string note; std::getline(notes, note, '+');) keys.push_back(keyOf(note));
    return keys;
}

}  // namespace sounds
