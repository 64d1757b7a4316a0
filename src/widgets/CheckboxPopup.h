#pragma once

#include "widgets/Popup.h"

namespace tavicard {

/// A popup with a menu of buttons and a check box that stays hidden until it is asked for.
class CheckboxPopup : public Popup {
public:
    /// Preset it before `setCheckboxVisible`.
    bool checkboxSelected = false;

    void setCheckboxMessage(std::string text) { checkboxLabel_->setString(std::move(text)); }
    void setCheckboxVisible(bool visible);
    /// Without its buttons, only its owner can close the popup.
    void setButtonVisible(bool visible) { buttonMenu_->setVisible(visible); }

protected:
    void setButtonMenu(Node* menu) { buttonMenu_ = menu; }
    void addCheckbox(float y);

private:
    void onSelectButton();
    void updateButtons();

    Node* buttonMenu_ = nullptr;
    engine::MenuItemSprite* checkbox_ = nullptr;
    Label* checkboxLabel_ = nullptr;
};

}  // namespace tavicard
