/*
 * Builds a settings panel from headings and option buttons and keeps it in step with the settings.
 * Titles are remembered with their untranslated names, and buttons with their isChosen tests.
 * After a choice, updateButtons() goes through both lists, so a new language or value shows at
 * once.
 */
#include "widgets/OptionsPopup.h"

namespace tavicard {
namespace {

constexpr const char* kTitle = "settings_title.png";
constexpr float kGap = 10;
constexpr float kLeftColumn = -130;

}  // namespace

OptionsPopup::OptionsPopup(Manner manner) : manner_(manner) {
    loadSheets(PixelFormat::RGBA4444, {"settings", "popup"});
    titles_.emplace_back(addTitle(kTitle), kTitle);
    addPanel();
}

Node* OptionsPopup::addOptions(const std::string& heading, float y,
                               const std::vector<Option>& options) {
    Widget* section = addChild(make<Widget>(), {});
    titles_.emplace_back(section->addSprite(translated(heading), {0, y}), heading);
    // Three options make one full row and a last one alone in the left column. With y at 100 and a
    // pitch of 60, the rows lie at 40 and -20.
    for (std::size_t i = 0; i < options.size(); i += 2) {
        y -= manner_.rowPitch;
        if (i + 1 < options.size())
            section->addRow({makeOption(options[i]), makeOption(options[i + 1])}, kGap, {0, y});
        else
            section->addRow({makeOption(options[i])}, kGap, {kLeftColumn, y});
    }
    return section;
}

std::shared_ptr<Button> OptionsPopup::makeOption(const Option& option) {
    const ButtonStyle style{.name = option.name,
                            .translated = option.picture == Option::Picture::Translated,
                            .clicks = manner_.optionsClick};
    auto button = makeButton(style, [this, choose = option.choose](Node*) {
        // The setting must change before the buttons ask for it. updateButtons() is virtual, so a
        // subclass's version runs here.
        choose();
        updateButtons();
    });
    button->setChosen(option.isChosen());
    // These are bare pointers, so the buttons must stay in the popup as long as updateButtons()
    // can run.
    buttons_.emplace_back(button.get(), option.isChosen);
    return button;
}

void OptionsPopup::updateButtons() {
    for (const auto& [sprite, picture] : titles_) sprite->setSpriteFrame(translated(picture));
    for (const auto& [button, isChosen] : buttons_) button->setChosen(isChosen());
}

}  // namespace tavicard
