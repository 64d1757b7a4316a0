#pragma once

#include "bridge/PaymentManager.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "support/FakeHttp.h"
#include "support/GameTest.h"

namespace tavicard {

/// For the popups that the main menu opens.
class SocialTest : public support::GameTest {
protected:
    static Player& user() { return Session::getInstance().player; }
    /// The user as of the last save.
    static Player savedUser() { return PlayerManager::getInstance().findPlayer(Player::kUserId); }
    static PaymentManager& platform() { return PaymentManager::getInstance(); }

    void launchWithChips(std::int64_t balance) {
        launchToMenu([balance] { user().balance = balance; });
    }
};

}  // namespace tavicard
