/*
 * Starts a game and then drives its frames: events, a step, drawing and a sleep until the next is
 * due.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Time = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

// After a stall, or a stay in the background, animations go on from where they were.
constexpr double kLongestStep = 0.1;

}  // namespace

bool Application::launch(const std::function<std::unique_ptr<View>()>& openView) {
    // Must come before `openView`, because context attributes hold only for windows opened
    // afterwards.
    initGLContextAttrs();
    if (openView) director().setView(openView());
    return applicationDidFinishLaunching();
}

void Application::run() {
    // Null for a view of another kind, which then runs without events.
    auto* window = dynamic_cast<Window*>(director().view());
    Time lastStep = std::chrono::steady_clock::now();
    Time due = lastStep;
    while (!director().hasEnded()) {
        if (window) window->deliverEvents(*this);
        const Time now = std::chrono::steady_clock::now();
        director().step(std::min((now - std::exchange(lastStep, now)).count(), kLongestStep));
        director().draw();

        // A late frame is not made up for by a burst: if 116 ms was due and it is already 130, the
        // count goes on from 130.
        due = std::max(due + Seconds(director().frameInterval()), now);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
