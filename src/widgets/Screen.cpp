/*
 * Centres a screen's layer in the window, scales background pictures to the window's size and
 * hands new scenes to the director.
 */
#include "widgets/Screen.h"

#include "engine/scene/Director.h"

namespace tavicard {

Screen::Screen() {
    // Children placed at {0, 0} thus appear in the middle.
    setPosition(engine::windowSize().centre());
}

void Screen::addBackground(const std::string& frame) {
    addScaledSprite(frame, engine::windowSize(), {});
}

void Screen::addFelt() {
    addBackground("background.png");
    addScaledSprite("middle_bar.png", {640, 135}, {0, 130});
}

void goTo(std::shared_ptr<Scene> scene) {
    engine::director().replaceScene(std::move(scene));
}

}  // namespace tavicard
