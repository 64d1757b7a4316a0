/*
 * Adds a check box to a popup: a menu item in a row of its own, with a label beside it. A press
 * flips checkboxSelected, and the pictures are then set from that flag. addCheckbox() must run
 * before the message or the visibility is set, since it creates the nodes they use.
 */
#include "widgets/CheckboxPopup.h"

#include "widgets/NodeUtils.h"

namespace tavicard {
namespace {

constexpr const char* kTicked = "selected.png";
constexpr const char* kUnticked = "unselected.png";
constexpr int kMenuTag = 1001;
constexpr int kLabelTag = 1002;

}  // namespace

void CheckboxPopup::addCheckbox(float y) {
    const auto item = make<engine::MenuItemSprite>(make<Sprite>(kUnticked), make<Sprite>(kTicked),
                                                   nullptr, [this](Node*) { onSelectButton(); });
    NodeUtils::scaleToPixel(*item, {40, 40});
    addRow({item}, 0, {-251, y})->setTag(kMenuTag);
    checkbox_ = item.get();

    checkboxLabel_ = addLabel(
        "", {.font = kTextFont, .size = 30, .box = {539, 40}, .align = Align::Left}, {45, y});
    checkboxLabel_->setTag(kLabelTag);
    setCheckboxVisible(false);
}

void CheckboxPopup::setCheckboxVisible(bool visible) {
    // Hides the box through its parent, the row that addCheckbox() put it in.
    checkbox_->parent()->setVisible(visible);
    checkboxLabel_->setVisible(visible);
    // Redraws the box, so that a value the owner has preset in checkboxSelected shows.
    updateButtons();
}

void CheckboxPopup::onSelectButton() {
    checkboxSelected = !checkboxSelected;
    updateButtons();
}

// While it is pressed, the box shows what letting go will make of it.
void CheckboxPopup::updateButtons() {
    checkbox_->normalImage()->setSpriteFrame(checkboxSelected ? kTicked : kUnticked);
    checkbox_->selectedImage()->setSpriteFrame(checkboxSelected ? kUnticked : kTicked);
}

}  // namespace tavicard
