#pragma once

#include "social/AvatarGrid.h"
#include "widgets/AvatarSprite.h"
#include "widgets/PopupPresenter.h"
#include "widgets/Spinner.h"

namespace tavicard {

/// Congratulates on the session's `lastScore`, lets the player put a name and an avatar to it, and
/// publishes it on the record board. The owner gets the next item once the record is published or
/// the player has given up trying.
class NewRecordLayer : public Popup {
public:
    static std::shared_ptr<NewRecordLayer> create() { return make<NewRecordLayer>(); }

    bool init() override;

    /// Shows the present page with the record as it is now.
    void updateScreen();

protected:
    void onEnter() override;

private:
    enum class Page { Record, Avatars };

    void addRecordPage();
    void addAvatarPage();
    void turnTo(Page page);
    void onAvatarButton(int index);
    void onReceiveText(const std::string& name);

    void publish();
    void onPublished(bool success);
    void offerRetry();

    Page page_ = Page::Record;
    Widget* recordPage_ = nullptr;
    Widget* avatarPage_ = nullptr;
    Label* messageLabel_ = nullptr;
    Label* nameLabel_ = nullptr;
    AvatarSprite* avatar_ = nullptr;
    Button* nextButton_ = nullptr;
    AvatarGrid* avatarGrid_ = nullptr;
    Spinner spinner_{*this};
    PopupPresenter popups_{*this, PopupPresenter::Over::Popup};
};

}  // namespace tavicard
