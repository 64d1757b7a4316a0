/*
 * Lets the player edit the session's last score in place and then publishes a copy of it. The
 * record page and the avatar page both exist from the start; page_ says which is visible, and
 * updateScreen() fills both from the record, so every edit ends with a call to it. Publishing
 * shows the spinner and waits for the ScoreManager's event. Success reports the next button to the
 * owner, failure offers a retry, and declining that reports the same button.
 */
#include "social/NewRecordLayer.h"

#include "bridge/PaymentManager.h"
#include "platform/ResultEvent.h"
#include "platform/ScoreManager.h"
#include "social/RankLines.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr int kRetryTag = 1101;

/// Opens the platform's text prompt when it is touched.
class NameBox : public Sprite {
public:
    NameBox() : Sprite("editbox.png") {}

protected:
    // Only the start of the touch is tested against the box; onTouchEnded() ignores where the
    // finger lifts. The typed name comes back later through the callback bound in onEnter().
    bool onTouchBegan(Vec2 point) override { return containsScreenPoint(point); }
    void onTouchEnded(Vec2 /*point*/) override {
        PaymentManager::getInstance().requestText(LanguageManager::getString("Your name"));
    }
};

// A reference into the session, so an assignment through it changes the session at once. Saving
// remains a separate step.
Score& record() {
    return Session::getInstance().lastScore;
}

const char* messageFont() {
    const bool english = Session::getInstance().settings.language == Settings::Language::English;
    return english ? kSerifFont : kTextFont;
}

}  // namespace

bool NewRecordLayer::init() {
    loadSheets(PixelFormat::RGBA4444, {"spin", "popup", "new_record"});
    addTitle("congratulations_title.png");
    addPanel();
    addRecordPage();
    addAvatarPage();
    updateScreen();
    AudioManager::getInstance().playEffect("combined.mp3");
    return true;
}

void NewRecordLayer::addRecordPage() {
    recordPage_ = addChild(make<Widget>(), {});
    Widget& page = *recordPage_;
    messageLabel_ = page.addLabel("", {messageFont(), 32, {559, 312}}, {0, 220});
    page.addSprite(translated("your_name.png"), {0, 49});
    page.addSprite(translated("your_avatar.png"), {0, -71});
    page.addChild(make<NameBox>(), {});
    // Added after the name box and at the same place, so that the name is drawn over it.
    nameLabel_ = page.addLabel(
        "", {kTextFont, 32, {500, 32}, Align::Centre, VerticalAlign::Top, kPaleYellow, false}, {});
    avatar_ = page.addChild(make<AvatarSprite>(140.F), {0, -166});
    page.addButton(quietRoundButton("more_button"), [this](Node*) { turnTo(Page::Avatars); },
                   {120, -166});
    // Kept because the press only starts publishing. The report to the owner follows from
    // onPublished() or from a declined retry, and needs the button for its tag.
    nextButton_ = page.addButton(
        quietRoundButton("next_button"), [this](Node*) { publish(); }, kButtonRow);
}

void NewRecordLayer::addAvatarPage() {
    avatarPage_ = addChild(make<Widget>(), {});
    avatarPage_->addButton(
        quietRoundButton("back_button"), [this](Node*) { turnTo(Page::Record); }, kButtonRow);
    // One grid that starts at avatar 0. Unlike the profile, this page has no further grids to turn
    // to.
    avatarGrid_ = avatarPage_->addChild(
        make<AvatarGrid>(0, [this](int index) { onAvatarButton(index); }), {});
}

void NewRecordLayer::onEnter() {
    bindSlot(PaymentManager::getInstance().textReceivedCallback,
             [this](const std::string& name) { onReceiveText(name); });
    listen(ScoreManager::ON_SCORE_PUBLISHED,
           [this](const engine::Event& event) { onPublished(succeeded(event)); });
}

void NewRecordLayer::updateScreen() {
    recordPage_->setVisible(page_ == Page::Record);
    avatarPage_->setVisible(page_ == Page::Avatars);
    // The rank lines are computed anew at each call, and bring their own line breaks. With no rank
    // to show, the score stands alone.
    messageLabel_->setString(LanguageManager::getString("You score ") +
                             Utils::convertToDollar(record().score) +
                             rankLines(RECORD_GAME_ID, record()));
    nameLabel_->setString(record().name);
    avatar_->setAvatarIndex(record().avatar_index);
    avatarGrid_->refresh(record().avatar_index);
}

void NewRecordLayer::turnTo(Page page) {
    page_ = page;
    updateScreen();
}

void NewRecordLayer::onAvatarButton(int index) {
    // Goes into the record, not into the player's profile, so the two avatars may differ.
    record().avatar_index = index;
    Session::getInstance().save();
    updateScreen();
}

void NewRecordLayer::onReceiveText(const std::string& name) {
    // An empty answer keeps the name that the record already has.
    if (name.empty()) return;
    record().name = name;
    Session::getInstance().save();
    updateScreen();
}

void NewRecordLayer::publish() {
    // A second press while the first is under way would put the record on the board twice.
    if (spinner_.isShown()) return;
    spinner_.show();
    // The hash is renewed on the copy just before it is sent, because the name and avatar may have
    // been edited since it was last computed. The session's record keeps its old hash.
    Score score = record();
    score.updateHash();
    ScoreManager::getInstance().publishScore(RECORD_GAME_ID, 0, score, "", false);
}

void NewRecordLayer::onPublished(bool success) {
    // Must come before the retry is offered: publish() returns at once while the spinner is shown,
    // so a yes would do nothing.
    spinner_.hide();
    if (success)
        report(nextButton_);
    else
        offerRetry();
}

void NewRecordLayer::offerRetry() {
    const auto onAnswer = [this](Popup& popup, int button) {
        // The question is closed before anything else happens, since a new failure opens another
        // one with the same tag. Every answer but yes counts as giving up.
        popups_.closeLayer(popup, PopupPresenter::Close::AtOnce);
        if (button == PopupSprite::kYes)
            publish();
        else
            report(nextButton_);
    };
    popups_.open<PopupSprite>(
        kRetryTag, onAnswer, PopupSprite::Mode::YesNo,
        LanguageManager::getString("Network problem.  Do you want to retry?"));
}

}  // namespace tavicard
