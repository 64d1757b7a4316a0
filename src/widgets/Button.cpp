/*
 * Derives a menu item's pictures from one name, a suffix and, if the style asks for it, the
 * player's language. The constructor and each change of name or chosen state go through refresh(),
 * which sets the frames and the scale anew.
 */
#include "widgets/Button.h"

#include "state/AudioManager.h"
#include "widgets/Assets.h"
#include "widgets/NodeUtils.h"
#include "widgets/Style.h"

namespace tavicard {

ButtonStyle quietRoundButton(std::string name, int tag) {
    return {.name = std::move(name),
            .size = kRoundButton,
            .tag = tag,
            .faces = Faces::Plain,
            .clicks = false};
}

Button::Button(ButtonStyle style, PressHandler handler)
    : MenuItemSprite(make<Sprite>(), make<Sprite>(),
                     style.faces == Faces::LitOrDisabled ? make<Sprite>() : nullptr,
                     std::move(handler)),
      style_(std::move(style)) {
    setTag(style_.tag);
    refresh();
}

void Button::activate() {
    if (style_.clicks) AudioManager::playClick();
    MenuItemSprite::activate();
}

void Button::setPictures(std::string name) {
    style_.name = std::move(name);
    refresh();
}

void Button::setChosen(bool chosen) {
    chosen_ = chosen;
    refresh();
}

void Button::refresh() {
    const std::string name = style_.translated ? translated(style_.name) : style_.name;
    normalImage()->setSpriteFrame(name + (chosen_ ? "_on.png" : "_off.png"));
    // A Plain button copies the frame that the normal image has just been given, so this must come
    // after the line above.
    selectedImage()->setSpriteFrame(style_.faces == Faces::Plain ? normalImage()->frameName()
                                                                 : name + "_on.png");
    if (disabledImage()) disabledImage()->setSpriteFrame(name + "_disabled.png");

    // The scale is worked out from the content size, so that is set first: a picture 100 wide and
    // a style width of 50 give 0.5.
    setContentSize(normalImage()->contentSize());
    if (style_.size != Size{}) NodeUtils::scaleToPixel(*this, style_.size);
}

}  // namespace tavicard
