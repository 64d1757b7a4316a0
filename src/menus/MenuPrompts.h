#pragma once

#include "menus/MenuRewards.h"

namespace tavicard {

/// What the main menu asks the user: the prompt that greets them, and the questions of its buttons.
class MenuPrompts {
public:
    MenuPrompts(Widget& menu, PopupPresenter& popups, MenuRewards& rewards);

    /// Opens at most one prompt. `videoRequested`: the user has just agreed to watch one.
    void greet(bool videoRequested);

    /// Leads to one of the next two.
    void popAskLike();
    void popAskRateUs();
    void popAskFeedback();
    /// A notice that closes by itself.
    void popLoadingAD();

    void popAskOpenLink();
    void popAskQuit();
    void popAskMoreApps();
    /// There is no upgrade to be had, so its answers do nothing.
    void popAskUpgrade();
    void popAskAdvertisement();

private:
    void popTimedPrompt();
    void askForOpinion(int tag, std::string_view question, std::function<void()> give);
    void popAdvertisement();

    Widget& menu_;
    PopupPresenter& popups_;
    MenuRewards& rewards_;
};

}  // namespace tavicard
