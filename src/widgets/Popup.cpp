/*
 * Supplies the parts that popups share: title, panel, heading, buttons, list, and a scale that
 * fits the screen. Presses on the next and back buttons go through report() to the owner's
 * callback, until beginClosing() shuts that path.
 */
#include "widgets/Popup.h"

#include <algorithm>

#include "state/LanguageManager.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr Size kPanel{622, 878};
constexpr Vec2 kTitleAt{0, 434};
constexpr Size kTitle{618, 136};

}  // namespace

float Popup::fittingScale() const {
    // From the centre, the title's top is further away than the panel's foot.
    constexpr Size kPanelWithTitle{kPanel.width, 2 * (kTitleAt.y + kTitle.height / 2)};
    const float byShape = Utils::smallerThan3To2()             ? 0.9F
                          : Utils::heightToWidthGreaterThan2() ? 0.95F
                                                               : 1;
    // The smaller limit wins. The height to fit is 2 * (434 + 68) = 1004: the title's top lies 502
    // above the centre, the panel's foot 468 below it.
    return std::min(byShape, scaleToFit(kPanelWithTitle));
}

void Popup::beginClosing() {
    // Nothing sets this back, so a popup that has begun to close cannot be used again.
    closing_ = true;
    setChildrenTouchable(false);
}

Sprite* Popup::addTitle(const std::string& picture) {
    return addScaledSprite(translated(picture), kTitle, kTitleAt);
}

void Popup::addPanel() {
    addScaledSprite("popup.png", kPanel, kPanelCentre);
}

void Popup::addHeading(std::string_view key, Vec2 at) {
    addLabel(LanguageManager::getString(key), {.font = kTextFont, .size = 36, .box = {550, 107}},
             at);
}

Button* Popup::addNextButton(int tag) {
    return addButton({"next_button", kRoundButton, tag}, reporter(), kButtonRow);
}

Button* Popup::addBackButton(int tag) {
    return addButton({"back_button", kRoundButton, tag}, reporter(), kButtonRow);
}

TableView* Popup::addList(float height, TableView::Source source) {
    const Size size{kListRow.width, height};
    // Moving the list left by half its width centres it on the panel.
    return addChild(make<TableView>(size, kListRow.height, std::move(source)),
                    {-size.width / 2, -329});
}

void Popup::report(Node* item) {
    if (!closing_) callback_(item);
}

PressHandler Popup::reporter() {
    return [this](Node* item) { report(item); };
}

}  // namespace tavicard
