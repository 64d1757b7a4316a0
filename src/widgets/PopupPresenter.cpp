/*
 * Opens popups over an owner node, dims what lies behind them and closes them again. A popup grows
 * from nothing, and the dimmer appears once it is full size. Closing first bars further presses,
 * then either shrinks and fades the popup or removes it at once. tell() and ask() give a message
 * popup a handler that starts the closing before it runs the caller's function.
 */
#include "widgets/PopupPresenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace tavicard {
namespace {

using namespace actions;

constexpr double kPopSeconds = 0.5;
constexpr Color kDimmerColor{0, 0, 0, 76};
constexpr int kDimmerDepth = 3;

}  // namespace

PopupPresenter::PopupPresenter(Node& owner, Over over) : owner_(owner) {
    // Without a dimmer, popups also open at scale 1 instead of their fitting scale, and remove()
    // purges no textures.
    if (over != Over::Screen) return;
    dimLayer_ = owner.addChild(make<LayerColor>(kDimmerColor), -engine::windowSize().centre(),
                               kDimmerDepth);
    showDimmer(false);
}

PopupPresenter::Handler<Popup> PopupPresenter::closer() {
    return [this](Popup& popup, int) { closeLayer(popup); };
}

PopupSprite* PopupPresenter::tell(int tag, std::string text, std::function<void()> then,
                                  Close close) {
    const auto handler = [this, close, then = std::move(then)](Popup& popup, int) {
        closeLayer(popup, close);
        // After an animated close has begun, the popup is still a child of the owner here, and
        // find() can still return it.
        if (then) then();
    };
    return open<PopupSprite>(tag, handler, PopupSprite::Mode::OneButton, std::move(text));
}

PopupSprite* PopupPresenter::ask(int tag, std::string text, std::function<void()> onYes,
                                 std::function<void()> onNo, Close closeOnYes) {
    const auto handler = [this, closeOnYes, onYes = std::move(onYes), onNo = std::move(onNo)](
                             Popup& popup, int button) {
        const bool yes = button == PopupSprite::kYes;
        // closeOnYes governs yes alone; any other answer closes with the animation.
        closeLayer(popup, yes ? closeOnYes : Close::Animated);
        if (const auto& then = yes ? onYes : onNo) then();
    };
    return open<PopupSprite>(tag, handler, PopupSprite::Mode::YesNo, std::move(text));
}

Popup* PopupPresenter::find(int tag) const {
    for (const auto& child : owner_.children()) {
        // A node that has the tag but is no popup is passed over, and the search goes on.
        auto* popup = child->tag() == tag ? dynamic_cast<Popup*>(child.get()) : nullptr;
        if (popup) return popup;
    }
    return nullptr;
}

void PopupPresenter::popLayer(int tag, const std::shared_ptr<Popup>& popup) {
    const float scale = dimLayer_ ? popup->fittingScale() : 1;
    popup->setTag(tag);
    popup->setScale(0);
    const auto onShown = [this, &shown = *popup] {
        showDimmer(true);
        engine::log("popup: {}", shown.className());
    };
    popup->runAction(sequence({easeBackOut(scaleTo(kPopSeconds, scale)), call(onShown)}));
    owner_.addChild(popup, {}, popup->depth());
}

void PopupPresenter::closeLayer(Popup& popup, Close close) {
    // Closing twice ends here, so the removal and onClosing() happen once for a popup.
    if (popup.isClosing()) return;
    popup.beginClosing();
    if (close == Close::Animated) {
        // Stops an opening still under way, which would otherwise work against the shrinking and
        // switch the dimmer on.
        popup.stopAllActions();
        popup.runAction(sequence({
            spawn({easeBackIn(scaleTo(kPopSeconds, 0)), fadeOut(kPopSeconds)}),
            call([this, &popup] {
                remove(popup);
                showDimmer(false);
                onClosed();
            }),
        }));
    } else {
        remove(popup);
        // Any other immediate close leaves the dimmer as it is. onClosed() belongs to the animated
        // close, while onClosing() below runs for both.
        if (close == Close::AtOnceUndimmed) showDimmer(false);
    }
    onClosing();
}

void PopupPresenter::remove(Popup& popup) {
    popup.removeFromParent();
    // Purged after the removal, so that pictures only this popup used can count as unused.
    if (dimLayer_) engine::director().purgeUnusedTextures();
}

void PopupPresenter::showDimmer(bool shown) {
    if (dimLayer_) dimLayer_->setVisible(shown);
}

}  // namespace tavicard
