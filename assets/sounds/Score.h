/*
 * Holds the whole piece as text constants. A form of sections pairs eight bars of changes with
 * eight bars of melody and names who leads. Texts must fill their bar exactly: two steps for
 * chords, four for bass, eight for comping, melody and drums. Chord names must have an entry among
 * the voicings. Sections are read one after another as a single line, so notes may be held across
 * bar lines.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

/// "Soft Seventeen": an easy swing in F, twice through a form of 32 bars. `Line` explains the
/// notation. Melodies and rhythms are written in eighths, bass lines in quarters.
namespace sounds::score {

// A double, so that dividing 60 by it keeps the fraction.
constexpr double kBeatsPerMinute = 108;
// Also the size of the arrays below. A bar left out would be an empty text, which fails the length
// check on reading.
constexpr int kBarsPerSection = 8;

/// The pianist leaves the roots to the bass.
inline const std::map<std::string, std::string_view> kVoicings{
    {"Fmaj7", "A3+C4+E4+G4"},  {"F6", "A3+C4+D4+G4"},       {"F7", "Eb3+G3+A3+D4"},
    {"Gm7", "F3+A3+Bb3+D4"},   {"Abmaj7", "G3+Bb3+C4+Eb4"}, {"Am7", "G3+C4+E4"},
    {"Bbmaj7", "F3+A3+C4+D4"}, {"Bbm7", "Ab3+C4+Db4+F4"},   {"C7", "E3+A3+Bb3+D4"},
    {"Cm7", "Eb3+G3+Bb3+D4"},  {"Dbmaj7", "F3+Ab3+C4+Eb4"}, {"D7", "F#3+C4+Eb4"},
    {"Eb7", "G3+C4+Db4+F4"},
};

struct Bar {
    // "Fmaj7  -" holds one chord for the bar; "Am7    D7" changes on its fifth eighth.
    std::string_view chords;  ///< one for each half of the bar
    std::string_view bass;
    std::string_view comping;  ///< "x" strikes the chord; on the eighth before a change, the next
};

using Changes = std::array<Bar, kBarsPerSection>;
using Melody = std::array<std::string_view, kBarsPerSection>;

// clang-format off
constexpr Changes kOpening{{
    {"Fmaj7  -",    "F2  A2  C3  Bb2",  "x - - x . . . ."},
    {"Am7    D7",   "A2  Eb2 D2  F#2",  "x - . . . x - ."},
    {"Gm7    -",    "G2  A2  Bb2 B2",   ". x - - . . . ."},
    {"C7     -",    "C3  G2  E2  D2",   "x - . . . x - ."},
    {"Cm7    F7",   "C2  Eb2 F2  A2",   "x - - . x - - ."},
    {"Bbmaj7 Eb7",  "Bb2 F2  Eb2 G2",   "x - . x - - - ."},
    {"Am7    D7",   "A2  E2  D2  F#2",  "x - - . x - - ."},
    {"Gm7    C7",   "G2  D2  C2  E2",   ". x - . . x - ."},
}};

// Has the chords of `kOpening` for six bars, then reaches Gm7 and C7 a bar earlier so that it can
// end on F6. Bass and comping are its own.
constexpr Changes kClosing{{
    {"Fmaj7  -",    "F2  C2  F2  G2",   "x - - - - . . ."},
    {"Am7    D7",   "A2  C3  D3  A2",   ". x . . x - - ."},
    {"Gm7    -",    "G2  F2  D2  Db2",  "x - - x . . . ."},
    {"C7     -",    "C2  E2  G2  B2",   ". x - . . . x ."},
    {"Cm7    F7",   "C3  G2  F2  A2",   "x - . x - - . ."},
    {"Bbmaj7 Eb7",  "Bb2 D2  Eb2 F#2",  "x - - . . x - ."},
    {"Gm7    C7",   "G2  Bb2 C3  E2",   "x - - . x - - ."},
    {"F6     -",    "F2  A2  D2  C2",   "x - . x - - . ."},
}};

// One chord lasts a whole bar here, and no strike falls on a last eighth, so each strike sounds
// the chord of its own bar.
constexpr Changes kBridge{{
    {"Bbm7   -",    "Bb1 C2  Db2 D2",   "x - - - - - . ."},
    {"Eb7    -",    "Eb2 G2  Bb2 A2",   ". x - - - . . ."},
    {"Abmaj7 -",    "Ab2 G2  Eb2 C2",   "x - - x - - . ."},
    {"Dbmaj7 -",    "Db2 F2  Ab2 Bb2",  "x - - - . x . ."},
    {"Am7    -",    "A2  G2  E2  Eb2",  "x - - - - - . ."},
    {"D7     -",    "D2  F#2 A2  Ab2",  ". x - - - . . ."},
    {"Gm7    -",    "G2  F2  D2  B1",   "x - - x - - . ."},
    {"C7     -",    "C2  D2  E2  G2",   "x - . x . . x ."},
}};

// The D5 that ends the first bar is held by the two "-" of the next, so it lasts three eighths.
constexpr Melody kTheme{
    ".   .   A4  C5  E5  -   -   D5",
    "-   -   C5  -   A4  -   -   .",
    ".   .   Bb4 D5  F5  -   -   E5",
    "-   -   D5  -   G4  -   -   .",
    ".   G4  Bb4 D5  G5  -   F5  Eb5",
    "D5  -   -   F5  -   -   Db5 -",
    "C5  -   -   E5  Eb5 -   C5  A4",
    "Bb4 -   -   G4  -   -   .   .",
};

// Takes six bars from `kTheme` and changes the last two to come to rest on F4, which sounds for
// seven eighths across the bar line.
constexpr Melody kThemeResolved{
    kTheme[0], kTheme[1], kTheme[2], kTheme[3], kTheme[4], kTheme[5],
    "D5  -   Bb4 G4  A4  -   G4  F4",
    "-   -   -   -   -   -   .   .",
};

// The Ab4 and C5 at the end of the fourth bar are a pickup to the E5 over Am7.
constexpr Melody kBridgeTheme{
    "F5  -   -   -   -   Eb5 Db5 C5",
    "-   -   Bb4 -   G4  -   Bb4 Db5",
    "Eb5 -   -   -   -   C5  Bb4 C5",
    "-   -   -   -   .   .   Ab4 C5",
    "E5  -   -   -   -   D5  C5  A4",
    "-   -   F#4 -   A4  -   C5  Eb5",
    "D5  -   -   F5  A5  -   G5  E5",
    "-   -   -   -   .   .   .   .",
};

// Fits the chords of `kOpening`, with which `kForm` pairs it.
constexpr Melody kSolo{
    ".   .   .   C4  E4  G4  A4  C5",
    "-   A4  G4  E4  F#4 A4  C5  Eb5",
    "D5  -   Bb4 A4  -   -   .   .",
    ".   G4  A4  Bb4 D5  C5  A4  G4",
    "Bb4 -   G4  Eb4 D4  -   .   A4",
    "-   F4  A4  C5  Db5 -   Bb4 G4",
    "E4  G4  C5  A4  F#4 -   Eb4 D4",
    "-   -   -   -   .   .   .   .",
};

// Fits `kClosing`, so its last bars lead over Gm7 and C7 to an F.
constexpr Melody kSoloResolved{
    ".   E5  -   C5  D5  -   A4  C5",
    "-   -   .   .   .   Eb5 D5  C5",
    "Bb4 D5  -   A4  Bb4 -   F4  A4",
    "-   -   G4  -   .   .   E4  G4",
    "Bb4 D5  Eb5 G4  A4  C5  D5  C5",
    "A4  -   F4  G4  -   -   Bb4 C5",
    "D5  Bb4 G4  F4  E4  G4  Ab4 A4",
    "-   -   F4  -   -   -   .   .",
};

constexpr Melody kBridgeSolo{
    ".   F4  Ab4 C5  -   -   Db5 C5",
    "Bb4 -   G4  F4  -   -   .   .",
    ".   Eb4 G4  Bb4 -   -   C5  Bb4",
    "Ab4 -   F4  Eb4 -   -   .   .",
    ".   E4  G4  B4  -   -   C5  B4",
    "A4  -   F#4 A4  C5  Eb5 D5  C5",
    "Bb4 -   -   A4  Bb4 D5  F5  D5",
    "E5  -   C5  -   -   -   .   .",
};

// Decides which of the two melody players has the section; the other one rests.
enum class Lead { Vibraphone, Guitar };

struct Section {
    // References, so one set of changes can serve several sections without a copy. What they refer
    // to must outlive the section, as the constants above do.
    const Changes& changes;
    const Melody& melody;
    Lead lead;
};

// Each half has the order opening, closing, bridge, closing. The guitar solos over three sections
// of the second half before the vibraphone returns with the theme. The length of the loop follows
// from the number of entries.
constexpr Section kForm[] = {
    {kOpening, kTheme,         Lead::Vibraphone},
    {kClosing, kThemeResolved, Lead::Vibraphone},
    {kBridge,  kBridgeTheme,   Lead::Vibraphone},
    {kClosing, kThemeResolved, Lead::Vibraphone},
    {kOpening, kSolo,          Lead::Guitar},
    {kClosing, kSoloResolved,  Lead::Guitar},
    {kBridge,  kBridgeSolo,    Lead::Guitar},
    {kClosing, kThemeResolved, Lead::Vibraphone},
};

struct Drum {
    // In a drum kit, the key selects the instrument, not a pitch.
    int key;
    int velocity;
    std::string_view groove;
    std::string_view fill;  ///< for the last bar of a section
};

// The tap falls on eighths 2 and 6, the second and fourth beats; its fill adds 5 and 7 to lead
// into the next section.
constexpr std::array kBrushes{
    Drum{40, 60, "x - . . x - . .", "x - . . . . . ."},  // swirl
    Drum{38, 72, ". . x . . . x .", ". . x . . x x x"},  // tap
};

// The ride's strokes on eighths 3 and 7 are off the beat, so they swing and are played softer than
// the others. In the fill, its last stroke is held to the end of the bar.
constexpr std::array kCymbals{
    Drum{51, 62, "x - x x x - x x", "x - x x x - - -"},  // ride
    Drum{44, 60, ". . x . . . x .", ". . x . . . x ."},  // hi-hat pedal
};
// clang-format on

}  // namespace sounds::score
