#pragma once

#include "widgets/PopupSprite.h"

namespace tavicard {

/// Opens and closes the popups of one owner. Each popup has a tag, and while one with that tag is
/// there, closing or not, a second is refused: the opening functions then answer null.
class PopupPresenter {
public:
    /// Over a screen, popups fit its shape and dim it. Over another popup they do neither.
    enum class Over { Screen, Popup };
    enum class Close {
        Animated,
        AtOnce,          ///< The dimmer stays, for the popup or the spinner that follows.
        AtOnceUndimmed,  ///< The dimmer goes too.
    };

    /// Gets the popup and the tag of the pressed item.
    template <class P>
    using Handler = std::function<void(P& popup, int button)>;

    PopupPresenter(Node& owner, Over over);

    /// Makes a `P` of `args` and pops it in.
    template <class P, class... Args>
    P* open(int tag, std::type_identity_t<Handler<P>> handler, Args&&... args) {
        if (isOpen(tag)) return nullptr;
        return present(tag, make<P>(std::forward<Args>(args)...), std::move(handler));
    }

    /// Pops in a popup that had to be set up before it enters.
    template <class P>
    P* present(int tag, const std::shared_ptr<P>& popup, std::type_identity_t<Handler<P>> handler) {
        if (!popup || isOpen(tag)) return nullptr;
        popup->setCallbackFunc([&shown = *popup, handler = std::move(handler)](Node* item) {
            handler(shown, item->tag());
        });
        popLayer(tag, popup);
        return popup.get();
    }

    /// The handler of a popup whose every button just closes it.
    Handler<Popup> closer();

    /// A message with one button, which closes it; `then` follows at once.
    PopupSprite* tell(int tag, std::string text, std::function<void()> then = {},
                      Close close = Close::Animated);
    /// A question that either answer closes; `onYes` or `onNo` follows at once.
    PopupSprite* ask(int tag, std::string text, std::function<void()> onYes,
                     std::function<void()> onNo = {}, Close closeOnYes = Close::Animated);

    void closeLayer(Popup& popup, Close close = Close::Animated);

    Popup* find(int tag) const;
    bool isOpen(int tag) const { return find(tag) != nullptr; }

    /// Whenever a close starts, of whichever kind.
    engine::Slot<void()> onClosing;
    /// When an animated close has ended and the popup is gone.
    engine::Slot<void()> onClosed;

private:
    void popLayer(int tag, const std::shared_ptr<Popup>& popup);
    void remove(Popup& popup);
    void showDimmer(bool shown);

    Node& owner_;
    Node* dimLayer_ = nullptr;  ///< Only over a screen.
};

}  // namespace tavicard
