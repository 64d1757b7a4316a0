#pragma once

#include "desktop/Dialog.h"

namespace tavicard {

/// Asks for one line of text. When the player declines, nobody is told.
class TextPrompt : public Dialog {
public:
    /// Any text of this many characters fits a request to the score server.
    static constexpr std::size_t kMaxCharacters = 100;

    /// `onText` gets the text without the spaces around it.
    TextPrompt(std::string heading, std::function<void(const std::string&)> onText);

protected:
    void onKeyReleased(KeyCode key) override;
    void onTextInput(std::string_view text) override;

private:
    class Field;

    std::u32string text_;
    Field* field_;
};

}  // namespace tavicard
