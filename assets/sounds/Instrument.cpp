/*
 * Turns notes into sound with FluidSynth. A written line becomes notes, and notes become key
 * events sorted by sample. A synthesiser made for that one call then alternates between recording
 * up to the next event and applying it, so events take effect on their exact sample. Recording
 * only ever appends, which is why the events must come in order.
 */
#include "sounds/Instrument.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

#include "sounds/Notation.h"

namespace sounds {
namespace {

constexpr int kChannel = 0;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kEvenVelocity = 88;
constexpr double kRingOutSeconds = 3;

/// A key going down, or coming up when the velocity is 0.
struct KeyEvent {
    std::size_t sample;
    int velocity;
    int key;

    // The order of the fields matters. At the same sample, velocity 0 sorts first, so a key is
    // released before it is struck again; the other way round, the release would cut off the new
    // note.
    auto operator<=>(const KeyEvent&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::vector<KeyEvent> eventsOf(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        // Times must not be negative, as samples are unsigned.
        events.push_back({samplesIn(note.start), note.velocity, note.key});
        events.push_back({samplesIn(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

class Synth {
public:
    explicit Synth(const Instrument& instrument) {
        // FluidSynth fills its shared tables when it is first used, and does not guard them.
        static std::mutex setUp;
        // Held for the whole constructor, including the loading of the font. Playing takes no
        // lock, so several instruments can render at once.
        const std::lock_guard lock(setUp);
        settings_.reset(new_fluid_settings());
        // The settings come before the synthesiser, which reads its sample rate from them when it
        // is made.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        select(instrument);
    }

    void press(const KeyEvent& event) {
        // By MIDI convention, a note-on with velocity 0 is a release, so one call serves both
        // kinds of event.
        fluid_synth_noteon(synth_.get(), kChannel, event.key, event.velocity);
    }

    /// Lengthens the clip to `end` samples with what the synthesiser plays next.
    void record(Clip& clip, std::size_t end) {
        const std::size_t start = clip.size();
        // The keys of a chord share a sample, so there is nothing to record between them.
        if (end == start) return;
        clip.resize(end);
        fluid_synth_write_float(synth_.get(), end - start, clip.left.data(), start, 1,
                                clip.right.data(), start, 1);
    }

private:
    void select(const Instrument& instrument) {
        const int font = fluid_synth_sfload(synth_.get(), TAVICARD_SOUND_FONT, false);
        // This check also catches a font that did not load, since its id then matches no font.
        if (fluid_synth_program_select(synth_.get(), kChannel, font, instrument.bank,
                                       instrument.program) != FLUID_OK) {
            throw std::runtime_error("cannot load an instrument from " TAVICARD_SOUND_FONT);
        }
        fluid_synth_cc(synth_.get(), kChannel, kPanControl, instrument.pan);
        fluid_synth_cc(synth_.get(), kChannel, kReverbControl, instrument.reverb);
    }

    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    // Declared before the synthesiser so that it is destroyed after it, as the synthesiser still
    // uses its settings.
    Owned<fluid_settings_t> settings_{nullptr, delete_fluid_settings};
    Owned<fluid_synth_t> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

Clip Instrument::play(const std::vector<Note>& notes) const {
    Synth synth(*this);
    Clip clip;
    // The clip starts at time 0, not at the first note, so clips of different players line up when
    // they are mixed.
    for (const KeyEvent& event : eventsOf(notes)) {
        synth.record(clip, event.sample);
        synth.press(event);
    }
    // Counts from the last release. Without any notes, the result is three seconds of silence.
    synth.record(clip, clip.size() + samplesIn(kRingOutSeconds));
    return clip;
}

Clip Instrument::play(std::string_view text, double secondsPerStep) const {
    const Line line(text);
    std::vector<Note> notes;
    // With "C5 F5+A5 - -" at 0.08 s a step, C5 lasts from 0 to 0.08 and both keys of the chord
    // from 0.08 to 0.32.
    for (const Mark& mark : line.marks) {
        for (const int key : keysOf(mark.word)) {
            notes.push_back(
                {mark.step * secondsPerStep, mark.length * secondsPerStep, key, kEvenVelocity});
        }
    }
    return play(notes);
}

}  // namespace sounds
