#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// Which pictures a button has, each named by a suffix to the button's name.
enum class Faces {
    Lit,           ///< "_off.png", and "_on.png" while it is pressed.
    Plain,         ///< "_off.png", also while it is pressed.
    LitOrDisabled  ///< As `Lit`, and "_disabled.png" while it is disabled.
};

struct ButtonStyle {
    std::string name;  ///< Such as "next_button".
    Size size;         ///< None for the pictures' own.
    int tag = Node::kNoTag;
    Faces faces = Faces::Lit;
    bool translated = false;  ///< The pictures carry words.
    bool clicks = true;       ///< A press plays the click before the handler runs.
};

/// A round button that neither lights up nor clicks.
ButtonStyle quietRoundButton(std::string name, int tag = Node::kNoTag);

/// A menu item whose pictures follow from one name.
class Button : public engine::MenuItemSprite {
public:
    Button(ButtonStyle style, PressHandler handler);

    void activate() override;

    /// Gives the button another name's pictures.
    void setPictures(std::string name);
    /// A chosen button stays lit.
    void setChosen(bool chosen);
    /// Takes the pictures anew, after a change of language.
    void refresh();

private:
    ButtonStyle style_;
    bool chosen_ = false;
};

inline std::shared_ptr<Button> makeButton(ButtonStyle style, PressHandler handler) {
    return make<Button>(std::move(style), std::move(handler));
}

}  // namespace tavicard
