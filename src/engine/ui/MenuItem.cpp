/*
 * Keeps the enabled and pressed flags of buttons and shows them through `showState`, which each
 * kind of button implements. Every change of a flag calls it, and the derived constructors call it
 * once their children are in place, which the base constructor could not do for them.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem(PressHandler handler) : handler_(std::move(handler)) {
    setAnchor(kAnchorCentre);
    setCascadeOpacity(true);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showState();
}

void MenuItem::activate() {
    if (handler_) handler_(this);
}

MenuItemSprite::MenuItemSprite(const Picture& normal, const Picture& selected,
                               const Picture& disabled, PressHandler handler)
    : MenuItem(std::move(handler)),
      normal_(addPicture(normal ? normal : make<Sprite>())),
      selected_(addPicture(selected)),
      disabled_(addPicture(disabled)) {
    setContentSize(normal_->contentSize());
    showState();
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::fromFiles(const std::string& normal,
                                                          const std::string& selected,
                                                          PressHandler handler) {
    return make<MenuItemSprite>(Sprite::fromFile(normal), Sprite::fromFile(selected), nullptr,
                                std::move(handler));
}

Sprite* MenuItemSprite::addPicture(const Picture& picture) {
    if (!picture) return nullptr;
    picture->setAnchor({});
    return addChild(picture, {});
}

void MenuItemSprite::showState() {
    const Sprite* shown = !isEnabled() ? disabled_ : isPressed() ? selected_ : normal_;
    // A picture that was not given falls back to the normal one, which the constructor guarantees
    // by making an empty sprite if need be.
    if (!shown) shown = normal_;
    for (Sprite* picture : {normal_, selected_, disabled_})
        if (picture) picture->setVisible(picture == shown);
}

MenuItemToggle::MenuItemToggle(const std::vector<std::shared_ptr<MenuItem>>& states,
                               PressHandler handler)
    : MenuItem(std::move(handler)) {
    // Needs at least one state: the first gives the toggle its size, and the index is taken modulo
    // their number.
    setContentSize(states.front()->contentSize());
    for (const auto& state : states) states_.push_back(addChild(state, contentSize().centre()));
    showState();
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    // Wraps around, so with three states index 3 shows the first again.
    index_ = index % states_.size();
    showState();
}

void MenuItemToggle::activate() {
    setSelectedIndex(index_ + 1);
    // The handler gets the toggle itself and already sees the new index. The handlers of the
    // states do not run.
    MenuItem::activate();
}

void MenuItemToggle::showState() {
    for (MenuItem* state : states_) {
        state->setVisible(state == states_[index_]);
        // Passed to hidden states as well, so each is up to date when its turn comes; a flag set
        // directly on a state is overwritten here.
        state->setEnabled(isEnabled());
        state->setPressed(isPressed());
    }
}

}  // namespace engine
