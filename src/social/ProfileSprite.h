#pragma once

#include <string>
#include <vector>

#include "platform/AvatarFetch.h"
#include "social/AvatarGrid.h"
#include "social/ProfilePage.h"
#include "widgets/PopupPresenter.h"
#include "widgets/Spinner.h"

namespace tavicard {

/// The user's profile, and behind it the pages of the avatar catalogue. Every change is saved at
/// once. A sign-in that has brought its picture ends as a press of the back button. While it is
/// shown it holds the platform's text and log-in callbacks, and it leaves them empty.
class ProfileSprite : public Popup {
public:
    /// Of the only button that it reports.
    static constexpr int kBackTag = 3;

    /// Opens it, and has its back button close it.
    static ProfileSprite* open(PopupPresenter& popups, int tag);

    bool init() override;

private:
    void onEnter() override;
    void onExit() override { pictureFetch_ = {}; }

    void addProfilePage();
    void addNameButton();
    void addCataloguePage(int firstAvatar);
    PressHandler pageTurner(int pages);
    void updateScreen();
    void updateAvatarButtons();

    void onTextReceived(const std::string& name);
    void onFacebookLoggedIn(bool success);
    void onProfilePictureDownloaded(bool saved);
    void onAvatarButton(int index);
    void popAskBuyAvatar(int index);

    int page_ = 0;
    std::vector<Node*> pages_;
    ProfilePage* profilePage_ = nullptr;
    std::vector<AvatarGrid*> grids_;
    Button* backButton_ = nullptr;
    AvatarFetch pictureFetch_;
    Spinner spinner_{*this, {.z = 5}};
    PopupPresenter popups_{*this, PopupPresenter::Over::Popup};
};

}  // namespace tavicard
