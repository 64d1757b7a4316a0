/*
 * Performs the score with six players and folds the result into a seamless loop. Bars of text are
 * joined into one line for the whole piece, read into marks, and turned into parts whose times
 * count in eighths. Each player's part is then given swing and small deviations, and is rendered
 * on its own thread. The takes are mixed, wrapped to the length of the form and levelled, in that
 * order.
 */
#include "sounds/Music.h"

#include <algorithm>
#include <future>
#include <span>
#include <stdexcept>

#include "sounds/Instrument.h"
#include "sounds/Jitter.h"
#include "sounds/Notation.h"
#include "sounds/Score.h"

namespace sounds {
namespace {

using score::kBarsPerSection;
using score::kForm;

constexpr double kLevel = -28;

constexpr int kEighthsPerBar = 8;
// Eight sections of eight bars make 64.
constexpr int kBars = std::size(kForm) * kBarsPerSection;
constexpr double kBeatSeconds = 60 / score::kBeatsPerMinute;
// The share of a beat that its first eighth takes.
constexpr double kSwing = 0.65;
// The loop starts this long before the first beat, so that no attack straddles the seam.
constexpr double kLeadInSeconds = 0.04;

/// A note as it is written, in eighths from the start of the piece.
struct Written {
    int eighth;
    int length;
    int key;
    int velocity;
};

using Part = std::vector<Written>;

/// How a player departs from the page.
struct Feel {
    double lag;         // seconds behind the beat
    double looseness;   // seconds early or late
    double legato;      // the share of its length for which a note is held
    // Added to the velocity of notes on odd eighths; a negative value softens them.
    int offBeatAccent;  // velocity
};

struct Player {
    Instrument instrument;
    Part part;
    Feel feel;
    double level;
};

/// Reads bars that are written in `stepsPerBar` steps; the marks count in eighths.
std::vector<Mark> read(std::span<const std::string_view> bars, int stepsPerBar) {
    std::string text;
    // The blanks keep the words of neighbouring bars apart. As all bars form one line, a bar may
    // begin with "-" to hold the last note of the bar before.
    for (const std::string_view bar : bars) text.append(bar).append(" | ");
    Line line(text);
    if (line.steps != stepsPerBar * std::ssize(bars)) {
        throw std::runtime_error("a bar has the wrong length in " + text);
    }
    for (Mark& mark : line.marks) {
        // Whole-number division, so `stepsPerBar` must divide 8: chords (2) are stretched by 4,
        // bass notes (4) by 2.
        mark.step *= kEighthsPerBar / stepsPerBar;
        mark.length *= kEighthsPerBar / stepsPerBar;
    }
    return line.marks;
}

/// Reads the whole piece; `textOf` gives a bar of a section.
std::vector<Mark> readForm(int stepsPerBar, auto textOf) {
    std::vector<std::string_view> bars;
    for (const score::Section& section : kForm) {
        for (int bar = 0; bar < kBarsPerSection; ++bar) bars.push_back(textOf(section, bar));
    }
    return read(bars, stepsPerBar);
}

std::vector<Mark> readChanges(int stepsPerBar, std::string_view score::Bar::*column) {
    // The pointer to member picks which text of the bar is read: chords, bass or comping.
    return readForm(stepsPerBar,
                    [=](auto& section, int bar) { return section.changes[bar].*column; });
}

Part partOf(const std::vector<Mark>& marks, int velocity) {
    Part part;
    for (const Mark& mark : marks) {
        for (const int key : keysOf(mark.word))
            part.push_back({mark.step, mark.length, key, velocity});
    }
    return part;
}

std::vector<Mark> melody(score::Lead lead) {
    return readForm(kEighthsPerBar, [=](auto& section, int bar) {
        // Where the other lead plays, a bar of eight rests keeps the part as long as the piece.
        return section.lead == lead ? section.melody[bar] : ". . . . . . . .";
    });
}

std::vector<Mark> comping() {
    const std::vector<Mark> chords = readChanges(2, &score::Bar::chords);
    std::vector<Mark> strikes = readChanges(kEighthsPerBar, &score::Bar::comping);
    for (Mark& strike : strikes) {
        // Finds the chord that sounds one eighth after the strike. In "Bbmaj7 Eb7", a strike on
        // eighth 3 looks at 4, where Eb7 begins, and so anticipates it. The piece opens with a
        // chord at step 0, so there is always one to step back to.
        const auto later = std::ranges::upper_bound(chords, strike.step + 1, {}, &Mark::step);
        // A chord name without a voicing makes `at` throw.
        strike.word = score::kVoicings.at(std::prev(later)->word);
    }
    return strikes;
}

Part drumming(std::span<const score::Drum> drums) {
    Part part;
    for (const score::Drum& drum : drums) {
        const auto textOf = [&](auto&, int bar) {
            // Bars 0 to 6 of a section take the groove, bar 7 the fill.
            return bar + 1 < kBarsPerSection ? drum.groove : drum.fill;
        };
        for (const Mark& hit : readForm(kEighthsPerBar, textOf)) {
            // The word of the mark is not used; the drum itself gives the key.
            part.push_back({hit.step, hit.length, drum.key, drum.velocity});
        }
    }
    return part;
}

std::vector<Player> band() {
    constexpr Feel kLaidBack{.lag = 0.012, .looseness = 0.008, .legato = 0.93, .offBeatAccent = 5};
    constexpr Feel kEasy{.lag = 0.006, .looseness = 0.009, .legato = 0.9, .offBeatAccent = 3};
    constexpr Feel kSteady{.lag = 0, .looseness = 0.004, .legato = 0.92, .offBeatAccent = -14};
    // The levels balance the players against each other, as the mix gets a level of its own later.
    // Brushes and cymbals share a kit but play as two players, so each group has its own level.
    return {
        {kVibraphone, partOf(melody(score::Lead::Vibraphone), 76), kLaidBack, -30},
        {kGuitar, partOf(melody(score::Lead::Guitar), 76), kLaidBack, -31},
        {kPiano, partOf(comping(), 58), kEasy, -34},
        {kBass, partOf(readChanges(4, &score::Bar::bass), 88), kSteady, -31},
        {kBrushKit, drumming(score::kBrushes), kSteady, -43},
        {kBrushKit, drumming(score::kCymbals), kSteady, -47},
    };
}

double secondsAt(int eighth) {
    const int beat = eighth / 2;
    // Even eighths fall on the beat and odd ones 0.65 into it. Eighth 3 is at 1.65 beats, about
    // 0.917 s.
    return (beat + eighth % 2 * kSwing) * kBeatSeconds;
}

Note interpret(const Written& note, const Feel& feel, Jitter& jitter) {
    constexpr double kVelocityRange = 5;
    const double start = secondsAt(note.eighth);
    // The lead-in outweighs the largest deviation, so even a note on eighth 0 starts after time 0.
    return {.start = kLeadInSeconds + start + feel.lag + jitter.within(feel.looseness),
            .length = (secondsAt(note.eighth + note.length) - start) * feel.legato,
            .key = note.key,
            .velocity = note.velocity + note.eighth % 2 * feel.offBeatAccent +
                        static_cast<int>(jitter.within(kVelocityRange))};
}

Clip perform(const Player& player, unsigned seed) {
    Jitter jitter(seed);
    std::vector<Note> notes;
    for (const Written& note : player.part) notes.push_back(interpret(note, player.feel, jitter));
    Clip clip = player.instrument.play(notes);
    clip.setLevel(player.level);
    return clip;
}

}  // namespace

Sound makeMusic() {
    std::vector<std::future<Clip>> takes;
    for (const Player& player : band()) {
        // `std::async` copies the player, so the task does not depend on the loop's temporary. The
        // seed is the player's position, 0 to 5, which makes a take independent of thread timing.
        takes.push_back(std::async(std::launch::async, perform, player, takes.size()));
    }
    Clip mix;
    // `get` waits for each take in turn and rethrows what its thread threw.
    for (auto& take : takes) mix.add(take.get());
    // 512 eighths are 256 beats, about 142.2 s. What rings on past that is added to the beginning,
    // which can change the loudness, so the level is set afterwards.
    mix.wrap(samplesIn(secondsAt(kBars * kEighthsPerBar)));
    mix.setLevel(kLevel);
    return {"smooth-jazz.mp3", std::move(mix)};
}

}  // namespace sounds
