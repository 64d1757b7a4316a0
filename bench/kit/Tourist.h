#pragma once

#include <map>

#include "drive/Driver.h"
#include "kit/Measure.h"

namespace bench {

/// Plays by touch and times the frames, from the tap, if there is one, to the end of presenting.
/// A place is a screen with its topmost popup. Its time is that of its slowest frame, so work that
/// is put off to a later frame counts too.
class Tourist {
public:
    explicit Tourist(drive::Driver& driver) : driver_(driver) {}

    /// Presses each button as soon as it is there. Throws when one never comes.
    void press(std::initializer_list<std::string_view> pictures);
    /// Presses whichever of the buttons is there, until `goal` shows.
    void playUntil(std::string_view goal, std::initializer_list<std::string_view> pictures);
    void back();

    const std::map<std::string, double>& secondsByPlace() const { return secondsByPlace_; }

private:
    std::optional<engine::Vec2> findButton(std::string_view picture) const;
    bool tryToPress(std::string_view picture);
    void waitUntil(std::string_view what, const std::function<bool()>& done);
    void act(const Work& input);
    void settle();
    void pass(bool mustDraw);
    void frame(const Work& step, bool mustDraw);

    drive::Driver& driver_;
    std::string place_;
    std::map<std::string, double> secondsByPlace_;
};

}  // namespace bench
