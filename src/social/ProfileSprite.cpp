/*
 * Holds the profile page and the avatar catalogue as a row of pages, of which the one at page_ is
 * visible. Names, avatars and unlocks are changed in the session, and then the parts that show
 * them are refreshed. A sign-in is a chain: the log-in callback takes the account and starts the
 * picture's download under a spinner, and the finished download switches the avatar mode, saves
 * and presses the back button. The spinner goes away whether or not the download worked.
 */
#include "social/ProfileSprite.h"

#include "bridge/PaymentManager.h"
#include "social/AvatarUnlocks.h"
#include "social/FacebookAccount.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {

namespace {

constexpr int kNetworkProblemTag = 1001;
constexpr int kNotEnoughChipsTag = 1002;
constexpr int kAskBuyAvatarTag = 1003;
constexpr std::size_t kLongestMessage = 254;

}  // namespace

ProfileSprite* ProfileSprite::open(PopupPresenter& popups, int tag) {
    return popups.open<ProfileSprite>(tag, popups.closer());
}

bool ProfileSprite::init() {
    loadSheets(PixelFormat::RGBA4444, {"popup", "profile", "spin"});
    addTitle("profile_title.png");
    addPanel();
    addProfilePage();
    addNameButton();
    // One page for each gridful of avatars. With 20 avatars and 9 to a grid, the pages would start
    // at 0, 9 and 18.
    for (int first = 0; first < AvatarSprite::kBuiltInCount; first += AvatarGrid::kCapacity)
        addCataloguePage(first);
    updateScreen();
    return true;
}

// ProfilePage starts the log-in and the name button asks for the text, but both answers arrive
// here.
void ProfileSprite::onEnter() {
    PaymentManager& platform = PaymentManager::getInstance();
    bindSlot(platform.textReceivedCallback,
             [this](const std::string& text) { onTextReceived(text); });
    bindSlot(platform.facebookLoggedInCallback,
             [this](bool success) { onFacebookLoggedIn(success); });
}

void ProfileSprite::addProfilePage() {
    profilePage_ = addChild(make<ProfilePage>(pageTurner(+1)), {});
    // Kept so that a finished sign-in can press it.
    backButton_ =
        profilePage_->addButton({"back_button", kRoundButton, kBackTag}, reporter(), kButtonRow);
    // Must be the first page added, because page_ starts at 0 and the catalogue's back buttons
    // count down to it.
    pages_.push_back(profilePage_);
}

// An invisible twin of the name box.
void ProfileSprite::addNameButton() {
    const auto askName = [](Node*) {
        AudioManager::playClick();
        PaymentManager::getInstance().requestText(LanguageManager::getString("Your name"));
    };
    const auto box =
        make<engine::MenuItemSprite>(make<Sprite>("editbox.png"), nullptr, nullptr, askName);
    // Hidden by its opacity alone, so that it still takes presses. The box and the name that the
    // player sees belong to ProfilePage.
    addRow({box}, 0, ProfilePage::kNameBox)->setOpacity(0);
}

void ProfileSprite::addCataloguePage(int firstAvatar) {
    auto* grid =
        addChild(make<AvatarGrid>(firstAvatar, [this](int index) { onAvatarButton(index); }), {});
    MenuItems buttons{makeButton({"back_button", kRoundButton}, pageTurner(-1))};
    // The last grid gets no button onward. With 20 avatars and 9 to a grid, the page from 9 has
    // one, since 18 is below 20, and the page from 18 has none.
    if (firstAvatar + AvatarGrid::kCapacity < AvatarSprite::kBuiltInCount) {
        buttons.push_back(makeButton(
            {.name = "more_button", .size = kRoundButton, .faces = Faces::Plain}, pageTurner(+1)));
    }
    grid->addRow(buttons, 10, kButtonRow);
    grids_.push_back(grid);
    pages_.push_back(grid);
}

// There is no range check here. page_ stays valid because the first page has no button back and
// the last none onward; keep that when adding pages.
PressHandler ProfileSprite::pageTurner(int pages) {
    return [this, pages](Node*) {
        page_ += pages;
        updateScreen();
    };
}

void ProfileSprite::updateScreen() {
    profilePage_->refresh();
    updateAvatarButtons();
    for (Node* page : pages_) page->setVisible(page == pages_[page_]);
}

void ProfileSprite::updateAvatarButtons() {
    for (AvatarGrid* grid : grids_) grid->refresh(Session::getInstance().player.avatar_index);
}

void ProfileSprite::onTextReceived(const std::string& name) {
    if (name.empty()) return;
    Session::getInstance().player.name = name;
    Session::getInstance().save();
    // Only the name has changed, so the avatar's picture isn't read again.
    profilePage_->updateName();
}

void ProfileSprite::onFacebookLoggedIn(bool success) {
    if (!success) return;
    // Has to come before the fetch, which reads the picture's URL from the player. Nothing is
    // saved yet at this point.
    takeFacebookAccount();
    // Held in a member because the download outlasts this call. Its callback uses `this`, which is
    // why onExit() drops the fetch.
    pictureFetch_ =
        AvatarFetch(Session::getInstance().player.picture_url, AvatarSprite::kUserPicture,
                    [this](bool saved) { onProfilePictureDownloaded(saved); });
    spinner_.show();
}

void ProfileSprite::onProfilePictureDownloaded(bool saved) {
    spinner_.hide();
    if (!saved) {
        popups_.tell(kNetworkProblemTag, LanguageManager::getString("Network problem message"));
        return;
    }
    takeFacebookAccount();
    // The mode changes only now that the picture file exists, since ProfilePage reads that file in
    // this mode.
    Session::getInstance().player.avatar_mode = Player::AvatarMode::Facebook;
    Session::getInstance().save();
    // Reports kBackTag like a real press. It comes last because the owner may close the profile in
    // answer, so nothing after it should use the members.
    backButton_->activate();
}

void ProfileSprite::onAvatarButton(int index) {
    AudioManager::playClick();
    // A locked avatar is not taken: the player's index stays as it was while the question is open.
    if (isAvatarLocked(index)) return popAskBuyAvatar(index);
    Session::getInstance().player.avatar_index = index;
    Session::getInstance().save();
    updateAvatarButtons();
}

void ProfileSprite::popAskBuyAvatar(int index) {
    // The index is captured by value, as the answer comes after this function has returned.
    // Buying, failing to buy and declining all end by refreshing the grids, so these match the
    // session again.
    const auto buy = [this, index] {
        if (!unlockAvatar(index))
            popups_.tell(kNotEnoughChipsTag,
                         LanguageManager::getString("Not enough chips to unlock"));
        updateAvatarButtons();
    };
    const std::string price = Utils::convertToDollar(avatarUnlockPrice(index));
    popups_.ask(
        kAskBuyAvatarTag,
        LanguageManager::formatCut(kLongestMessage, "Do you confirm to unlock this avatar?", price),
        buy, [this] { updateAvatarButtons(); });
}

}  // namespace tavicard
