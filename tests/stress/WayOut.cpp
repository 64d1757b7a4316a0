/*
 * Chooses the next press on the way to the main menu from the visible buttons alone. The caller
 * taps, waits and asks again until `isHome()` holds or the game has ended.
 */
#include "stress/WayOut.h"

#include "engine/scene/Director.h"
#include "modes/ModeScreen.h"
#include "state/LanguageManager.h"

namespace stress::way_out {

bool isHome() {
    return screen().className() == "MainScene" && modals().empty();
}

bool isMeantToBeTheEnd() {
    if (screen().className() != "LanguageScene") return engine::director().hasEnded();
    const std::string notice = tavicard::LanguageManager::getString("Not allow to play");
    return textsIn(screen()).find(notice) != std::string::npos;
}

// A mode asks whether to leave it. Any other question would lead further in.
std::optional<Target> nextPress() {
    const char* answer = dynamic_cast<tavicard::ModeScreen*>(&screen()) ? "yes_" : "no_";
    const auto all = targets();
    // The order of the names is the order of preference, wherever the buttons lie.
    for (const char* name : {answer, "back_", "next_", "continue_", "yes_", "pull_", "exit_"}) {
        for (const Target& target : all)
            if (target.is(name + std::string("button"))) return target;
    }
    // A lone button is pressed whatever its name, even a transparent one.
    if (all.size() == 1) return all.front();
    return {};
}

}  // namespace stress::way_out
