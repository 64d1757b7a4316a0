#pragma once

#include "widgets/CheckboxPopup.h"

namespace tavicard {

/// The game's message popup: a text with yes and no, or with one back button.
class PopupSprite : public CheckboxPopup {
public:
    enum class Mode { OneButton, YesNo };

    // The tags of the two answers.
    static constexpr int kNo = 0;
    static constexpr int kYes = 1;

    static std::shared_ptr<PopupSprite> create(Mode mode, std::string text) {
        return make<PopupSprite>(mode, std::move(text));
    }
    PopupSprite(Mode mode, std::string text);

private:
    Node* addAnswers();
};

}  // namespace tavicard
