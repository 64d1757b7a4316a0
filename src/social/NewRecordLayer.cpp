#include "social/NewRecordLayer.h"

#include <fmt/core.h>

#include "bridge/PaymentManager.h"
#include "platform/ResultEvent.h"
#include "platform/ScoreManager.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"
#include "widgets/NodeUtils.h"

namespace tavicard {
namespace {

constexpr int kRetryTag = 1101;
constexpr int kAvatarRows = 5;
constexpr int kAvatarsInRow = 3;
constexpr float kAvatarSide = 140;
constexpr std::array<const char*, kPeriodCount> kPeriodTexts{" in last 24 hours", " in last 7 days",
                                                             " in last 30 days"};

/// Opens the platform's text prompt when it is touched.
class NameBox : public Sprite {
public:
    NameBox() : Sprite("editbox.png") {}

protected:
    bool onTouchBegan(Vec2 point) override { return containsScreenPoint(point); }
    void onTouchEnded(Vec2 /*point*/) override {
        PaymentManager::getInstance().requestText(LanguageManager::getString("Your name"));
    }
};

Score& record() {
    return Session::getInstance().lastScore;
}

const char* messageFont() {
    const bool english = Session::getInstance().settings.language == Settings::Language::English;
    return english ? kSerifFont : kTextFont;
}

std::string scoreAndRanks() {
    const auto text = LanguageManager::getString;
    std::string message = text("You score ") + Utils::convertToDollar(record().score);
    const Ranks ranks = ScoreManager::getInstance().computeUserRank(RECORD_GAME_ID, record());
    for (std::size_t period = 0; period < kPeriodCount; ++period) {
        if (ranks[period] > 0)
            message +=
                text("\nRank no.") + std::to_string(ranks[period]) + text(kPeriodTexts[period]);
    }
    return message;
}

std::shared_ptr<engine::MenuItemToggle> makeAvatarToggle(int index, PressHandler handler) {
    const auto state = [index](const char* suffix) {
        const auto picture = make<Sprite>(fmt::format("avatar{}{}.png", index, suffix));
        return make<engine::MenuItemSprite>(picture, nullptr, nullptr, nullptr);
    };
    auto toggle =
        make<engine::MenuItemToggle>(MenuItems{state(""), state("_on")}, std::move(handler));
    toggle->setTag(index);
    NodeUtils::scaleToPixel(*toggle, {kAvatarSide, kAvatarSide});
    return toggle;
}

}  // namespace

bool NewRecordLayer::init() {
    loadSheets(PixelFormat::RGB565, {"avatars", "avatars_on"});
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
    nameLabel_ = page.addLabel(
        "", {kTextFont, 32, {500, 32}, Align::Centre, VerticalAlign::Top, kPaleYellow}, {});
    avatar_ = page.addChild(make<AvatarSprite>(kAvatarSide), {0, -166});
    page.addButton(quietRoundButton("more_button"), [this](Node*) { turnTo(Page::Avatars); },
                   {120, -166});
    nextButton_ = page.addButton(
        quietRoundButton("next_button"), [this](Node*) { publish(); }, kButtonRow);
}

void NewRecordLayer::addAvatarPage() {
    avatarPage_ = addChild(make<Widget>(), {});
    avatarPage_->addButton(
        quietRoundButton("back_button"), [this](Node*) { turnTo(Page::Record); }, kButtonRow);
    for (int row = 0; row < kAvatarRows; ++row) {
        MenuItems items;
        for (int column = 0; column < kAvatarsInRow; ++column) {
            const auto toggle = makeAvatarToggle(
                row * kAvatarsInRow + column, [this](Node* item) { onAvatarButton(item->tag()); });
            avatarToggles_.push_back(toggle.get());
            items.push_back(toggle);
        }
        avatarPage_->addRow(items, 0, {0, 300 - kAvatarSide * static_cast<float>(row)});
    }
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
    messageLabel_->setString(scoreAndRanks());
    nameLabel_->setString(record().name);
    avatar_->setAvatarIndex(record().avatar_index);
    for (auto* toggle : avatarToggles_)
        toggle->setSelectedIndex(toggle->tag() == record().avatar_index ? 1 : 0);
}

void NewRecordLayer::turnTo(Page page) {
    page_ = page;
    updateScreen();
}

void NewRecordLayer::onAvatarButton(int index) {
    record().avatar_index = index;
    Session::getInstance().save();
    updateScreen();
}

void NewRecordLayer::onReceiveText(const std::string& name) {
    if (name.empty()) return;
    record().name = name;
    Session::getInstance().save();
    updateScreen();
}

void NewRecordLayer::publish() {
    // A second press while the first is under way would put the record on the board twice.
    if (spinner_.isShown()) return;
    spinner_.show();
    Score score = record();
    score.updateHash();
    ScoreManager::getInstance().publishScore(RECORD_GAME_ID, 0, score, "", false);
}

void NewRecordLayer::onPublished(bool success) {
    spinner_.hide();
    if (success)
        report(nextButton_);
    else
        offerRetry();
}

void NewRecordLayer::offerRetry() {
    const auto onAnswer = [this](Popup& popup, int button) {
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
