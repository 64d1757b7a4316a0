/*
 * Builds a drawer as one row, the handle first and then the entries, which slides between two
 * places. Both ways of moving it end in `setOpen`, which changes the handle's picture and calls
 * `onMoved`.
 */
#include "modes/SideMenu.h"

namespace tavicard {
namespace {

using namespace actions;

constexpr Size kItemSize{76, 80};
constexpr float kOpenMargin = 10;
constexpr double kSlideSeconds = 0.5;

std::shared_ptr<Button> makeItem(std::string name, std::function<void()> onPress) {
    return makeButton(
        {.name = std::move(name), .size = kItemSize, .faces = Faces::Plain, .clicks = false},
        [onPress = std::move(onPress)](Node*) { onPress(); });
}

}  // namespace

SideMenu::SideMenu(const std::vector<Entry>& entries) {
    const auto handle = makeItem("pull_button", [this] { onPullButton(); });
    handle_ = handle.get();
    MenuItems items{handle};
    for (const Entry& entry : entries) items.push_back(makeItem(entry.name, entry.onPress));

    const float hiddenWidth = kItemSize.width * static_cast<float>(entries.size());
    // Two entries hide 2 * 76 = 152. The closed place is then (152 - 76) / 2 = 38, and the open
    // one 38 - 152 - 10 = -124.
    closedPlace_ = {(hiddenWidth - kItemSize.width) / 2, 0};
    openPlace_ = {closedPlace_.x - hiddenWidth - kOpenMargin, 0};
    menu_ = addRow(items, 0, closedPlace_);
}

void SideMenu::closeAtOnce() {
    menu_->stopAllActions();
    menu_->setPosition(closedPlace_);
    setOpen(false);
}

void SideMenu::onPullButton() {
    // Ends a slide that is still running, so that it does not pull against the new one. The
    // direction depends on `open_`, which must therefore change only afterwards.
    menu_->stopAllActions();
    menu_->runAction(open_ ? easeBackIn(moveTo(kSlideSeconds, closedPlace_))
                           : easeBackOut(moveTo(kSlideSeconds, openPlace_)));
    setOpen(!open_);
}

void SideMenu::setOpen(bool open) {
    open_ = open;
    handle_->setPictures(open ? "push_button" : "pull_button");
    onMoved();
}

}  // namespace tavicard
