/*
 * Plays the game by looking for pictures on the screen and tapping them, and times each frame on
 * the way. Presses and waits all end in frame(), which runs one step, finds out which place is on
 * show and keeps the slowest time for it. Between inputs the game runs on frame by frame, with
 * only some frames drawn. A picture that never comes ends the tour with an exception.
 */
#include "kit/Tourist.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "desktop/Overlay.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "widgets/Popup.h"

namespace bench {
namespace {

using drive::Driver;
using engine::director;

constexpr int kSettlingFrames = 36;
// A frame that is left out leaves its loading to the next one that is drawn.
constexpr int kFramesPerDrawing = 18;
constexpr int kMostFrames = 60 * 60;

std::string topmostPopup() {
    std::string name;
    // Each match replaces the one before, so the last one visited gives the name. It stays empty
    // when there is none.
    director().visit([&name](engine::Node& node, const engine::DrawState&) {
        if (dynamic_cast<tavicard::Popup*>(&node) || dynamic_cast<tavicard::Overlay*>(&node))
            name = node.className();
    });
    return name;
}

}  // namespace

void Tourist::press(std::initializer_list<std::string_view> pictures) {
    for (const std::string_view picture : pictures)
        waitUntil(picture, [&] { return tryToPress(picture); });
}

void Tourist::playUntil(std::string_view goal, std::initializer_list<std::string_view> pictures) {
    waitUntil(goal, [&] {
        // The goal is looked for before a button is pressed, and it need not be a button itself.
        if (std::ranges::any_of(driver_.shown(), [&](auto& one) { return one.isPicture(goal); }))
            return true;
        // Stops at the first picture that could be pressed, so the order of the list is the
        // priority and there is at most one tap before the goal is checked again.
        std::ranges::find_if(pictures, [this](auto picture) { return tryToPress(picture); });
        return false;
    });
}

void Tourist::back() {
    act([this] { driver_.back(); });
}

// The topmost, but one that can be seen comes before a transparent one with the same picture.
std::optional<engine::Vec2> Tourist::findButton(std::string_view picture) const {
    std::optional<drive::Shown> best;
    for (const drive::Shown& one : driver_.shown())
        if (one.button && one.isPicture(picture) && (!best || one.opacity >= best->opacity))
            best = one;
    return best ? std::optional(best->centre) : std::nullopt;
}

bool Tourist::tryToPress(std::string_view picture) {
    if (!findButton(picture)) return false;
    settle();  // It may still be on its way.
    // Looked up again, since the button may have moved or gone while the frames ran. If it has
    // gone, the caller tries again later.
    const auto button = findButton(picture);
    if (button) act([&] { driver_.tap(*button); });
    return button.has_value();
}

void Tourist::waitUntil(std::string_view what, const std::function<bool()>& done) {
    // Asks before the first frame runs, so what is already there costs no wait. Frames that run
    // inside done() are not counted.
    for (int frames = 0; !done(); ++frames) {
        if (frames == kMostFrames)
            throw std::runtime_error(fmt::format("waited in vain for {} at {}", what, place_));
        pass(false);
    }
}

void Tourist::act(const Work& input) {
    frame(input, true);
    settle();
}

void Tourist::settle() {
    // Draws the 18th and the 36th frame.
    for (int i = 1; i <= kSettlingFrames; ++i) pass(i % kFramesPerDrawing == 0);
}

void Tourist::pass(bool mustDraw) {
    frame([this] { driver_.runFrames(Driver::kFrameSeconds); }, mustDraw);
}

void Tourist::frame(const Work& step, bool mustDraw) {
    double seconds = secondsFor(step);
    const std::string popup = topmostPopup();
    // Named after the step, so a tap that opens a screen is charged to the new screen.
    const std::string place = driver_.sceneName() + (popup.empty() ? "" : "/" + popup);
    // The exchange stands first because it must happen even when a drawing is due anyway. A new
    // place is drawn at once, so its loading counts in its own time: a step of 12 ms and a drawing
    // of 5 ms make 17 ms.
    if (std::exchange(place_, place) != place || mustDraw)
        seconds += secondsFor([] { director().draw(); });
    secondsByPlace_[place] = std::max(secondsByPlace_[place], seconds);
    // Outside the timed part.
    engine::http().finish();
}

}  // namespace bench
