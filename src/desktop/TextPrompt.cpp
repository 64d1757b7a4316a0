/*
 * Keeps the typed line in UTF-32, so that the length limit and Backspace count code points, and
 * hands it on in UTF-8. Keys and text change `text_`, and the field is then laid out again from
 * the whole line. On acceptance the dialog's answer trims the line and passes it to the caller.
 */
#include "desktop/TextPrompt.h"

#include <algorithm>

#include "desktop/HostTexts.h"
#include "engine/core/Utf8.h"
#include "engine/text/FontCache.h"

namespace tavicard {
namespace {

constexpr Vec2 kFieldCentre{0, 36};
constexpr Size kFieldInside{448, 60};
constexpr Size kCaret{3, 38};
constexpr float kTextSize = 32;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

// A line of nothing but spaces comes out empty, and `onText` still gets it.
std::string trimmed(std::u32string_view text) {
    while (text.starts_with(U' ')) text.remove_prefix(1);
    while (text.ends_with(U' ')) text.remove_suffix(1);
    return engine::utf8::encode(text);
}

}  // namespace

/// The line and its caret. A long line slides to the left, so that its end stays in sight.
class TextPrompt::Field : public Node {
public:
    Field() {
        setContentSize(kFieldInside);
        setAnchor(engine::kAnchorCentre);
        setClipsChildren(true);
        label_->setAnchor({0, 0.5F});
        caret_->setAnchor({0, 0.5F});
        setText({});
    }

    void setText(const std::u32string& text) {
        // Measured here, because a label's own width leaves out the spaces at its end.
        float width = 0;
        for (const char32_t character : text) width += font_->advance(character, kTextSize);
        const float end = std::min(width, kFieldInside.width - kCaret.width);
        label_->setString(engine::utf8::encode(text));
        label_->setPosition({end - width, kFieldInside.centre().y});
        caret_->setPosition({end, kFieldInside.centre().y});
    }

private:
    std::shared_ptr<const engine::Font> font_ = engine::FontCache::getInstance().font(kTextFont);
    Label* label_ = addChild(make<Label>("", LabelStyle{kTextFont, kTextSize}), {});
    Node* caret_ = addChild(make<LayerColor>(kGold, kCaret), {});
};

TextPrompt::TextPrompt(std::string heading, std::function<void(const std::string&)> onText)
    : Dialog([this, onText = std::move(onText)](bool accepted) {
          // Reads `text_` when the dialog is answered; the member does not exist yet while the
          // base is being built.
          if (accepted) onText(trimmed(text_));
      }) {
    addQuestionPanel(std::move(heading), host_texts::kPromptKeys.str());
    addSprite("host_field.png", kFieldCentre);
    field_ = addChild(make<Field>(), kFieldCentre);
}

void TextPrompt::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Backspace) return Dialog::onKeyReleased(key);
    if (!text_.empty()) text_.pop_back();
    field_->setText(text_);
}

void TextPrompt::onTextInput(std::string_view text) {
    // What goes beyond the limit is dropped, so a long paste keeps its beginning.
    for (const char32_t character : engine::utf8::decode(text))
        if (!isControl(character) && text_.size() < kMaxCharacters) text_ += character;
    field_->setText(text_);
}

}  // namespace tavicard
