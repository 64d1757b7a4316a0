#pragma once

#include "widgets/Popup.h"

namespace tavicard {

/// A silent message popup that saves the game on every press, before its owner hears of it.
class PopupLayer : public Popup {
public:
    /// Yes and no carry the tags of `PopupSprite`'s answers.
    enum class Mode { Next, YesNo };

    static std::shared_ptr<PopupLayer> create(Mode mode, std::string text) {
        return make<PopupLayer>(mode, std::move(text));
    }
    PopupLayer(Mode mode, std::string text);

private:
    std::shared_ptr<Button> makeAnswer(std::string name, int tag);
};

}  // namespace tavicard
