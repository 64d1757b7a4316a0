/*
 * Connects the game's platform requests to what a desktop can do. The constructor adds the
 * advertising and store nodes, which bind their own slots, then binds text input, quitting and
 * links itself. Requests that need a phone get a short note instead. Results that the game expects
 * go back through `PaymentManager`.
 */
#include "desktop/DesktopHost.h"

#include "bridge/PaymentManager.h"
#include "desktop/DemoStore.h"
#include "desktop/HouseAds.h"
#include "desktop/TextPrompt.h"
#include "desktop/Toast.h"
#include "engine/scene/Director.h"

namespace tavicard {
namespace {

/// A request, of whatever arguments, that only shows a note.
auto saying(const HostText& text) {
    // The function keeps a reference to the text, so pass only objects that outlive the binding,
    // as the constants in `host_texts` do.
    return [&text](auto...) { Overlay::show<Toast>(text); };
}

void askForText(std::string_view prompt) {
    // The prompt is copied because the overlay stays open after this call, while the view need not
    // stay valid.
    Overlay::show<TextPrompt>(std::string(prompt), [](const std::string& text) {
        PaymentManager::getInstance().onTextReceived(text);
    });
}

}  // namespace

DesktopHost::DesktopHost(Browser browser) : browser_(std::move(browser)) {
    addChild(make<HouseAds>(), {});
    addChild(make<DemoStore>(), {});

    PaymentManager& platform = PaymentManager::getInstance();
    bindSlot(platform.requestText, askForText);
    bindSlot(platform.finish, [] { engine::director().end(); });
    bindSlot(platform.openLink, [this](std::string_view url) { openLink(std::string(url)); });
    declineWhatNeedsAPhone();
}

void DesktopHost::declineWhatNeedsAPhone() {
    using namespace host_texts;
    PaymentManager& platform = PaymentManager::getInstance();
    bindSlot(platform.share, saying(kNoSharing));
    bindSlot(platform.shareScreen, saying(kNoSharing));
    bindSlot(platform.inviteFriends, saying(kNoSharing));
    bindSlot(platform.rateUs, saying(kNoRating));
    bindSlot(platform.feedback, saying(kNoFeedback));
    bindSlot(platform.showMore, saying(kNoLink));
    bindSlot(platform.showAppLink, saying(kNoLink));
    bindSlot(platform.goAppWall, saying(kNoLink));
    bindSlot(platform.goFacebook, saying(kNoLink));
    bindSlot(platform.showPrivacyForm, saying(kNoTracking));
    // Unlike the other refusals, this one also reports a result, so that the game learns that the
    // log in failed. The report runs as an action, after the request has returned.
    bindSlot(platform.loginFacebook, [this] {
        Overlay::show<Toast>(kNoLogIn);
        runAction(actions::call([] { PaymentManager::getInstance().onFacebookLoggedIn(false); }));
    });
}

// Anything but a web address would have the desktop open a file or start a program.
void DesktopHost::openLink(const std::string& url) const {
    const bool onTheWeb = url.starts_with("https://") || url.starts_with("http://");
    // The order matters: an empty `browser_` must be ruled out before it is called, since calling
    // an empty function throws. A browser that answers false leads to the same note.
    if (!onTheWeb || !browser_ || !browser_(url)) Overlay::show<Toast>(host_texts::kNoLink);
}

}  // namespace tavicard
