/*
 * Tests purchases in both directions. Requests go from BuyManager to hooks set on PaymentManager,
 * and results come back through process(), which must change the balance, save it and raise one
 * event.
 */
#include "bridge/PaymentManager.h"
#include "platform/BuyManager.h"
#include "platform/ResultEvent.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/SettingsManager.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

class BuyManagerTest : public support::EngineTest {
protected:
    static std::int64_t& loadBalance() {
        PlayerManager::getInstance().load();
        SettingsManager::getInstance().load();
        Session::getInstance().load();
        // Returns a reference into the freshly loaded session, so that a test can set the balance
        // as well as read it.
        return Session::getInstance().player.balance;
    }
};

TEST_F(BuyManagerTest, PreparesTheStoreOnceAndPassesPurchasesOn) {
    int setUps = 0;
    std::vector<PaymentType> asked;
    PaymentManager::getInstance().setUpPayment = [&] { ++setUps; };
    PaymentManager::getInstance().pay = [&](PaymentType type) { asked.push_back(type); };
    BuyManager::getInstance().setUp();
    BuyManager::getInstance().buy(PaymentType::Chips5M);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(asked, std::vector{PaymentType::Chips5M});
}

TEST_F(BuyManagerTest, CreditsSavesAndAnnouncesEachReport) {
    constexpr std::int64_t kLimit = 4'000'000'000'000'000'000;
    // Results 1, 2 and -1 all credit types 8 to 13, while 0 credits nothing: type 8 turns 1 into
    // 1'000'001. The other types leave the balance alone, and 6 is announced as failed even with
    // result 1. A credit that would pass kLimit stops there.
    const struct {
        int type, result;
        std::int64_t before, after;
        bool success;
    } cases[] = {
        {8, 1, 1, 1'000'001, true},
        {9, 1, 2, 5'000'002, true},
        {10, 1, 3, 50'000'003, true},
        {11, 2, 4, 200'000'004, true},
        {12, -1, 5, 800'000'005, true},
        {13, 1, 6, 2'500'000'006, true},
        {13, 1, kLimit - 1'000'000'000, kLimit, true},
        {5, 1, 7, 7, true},
        {6, 1, 8, 8, false},
        {7, 1, 9, 9, true},
        {14, 1, 10, 10, true},
        {9, 0, 11, 11, false},
        {7, 0, 12, 12, false},
    };
    for (const auto& [type, result, before, after, success] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", result " << result);
        // The assignment yields the session's own field, so balance follows later changes to it.
        std::int64_t& balance = loadBalance() = before;
        std::vector<std::pair<bool, std::int64_t>> heard;
        const auto listener = engine::listen(BuyManager::ON_PAYMENT_DONE, [&](const auto& event) {
            // The balance is read while the event is being heard, so the credit must be made
            // before the announcement.
            heard.emplace_back(succeeded(event), balance);
        });
        BuyManager::getInstance().setUp();
        PaymentManager::getInstance().process(PaymentType{type}, result);
        EXPECT_EQ(heard, (std::vector{std::pair{success, after}}));
        // Loading again after the relaunch shows that the credit was saved and not just held in
        // memory.
        relaunch();
        EXPECT_EQ(loadBalance(), after);
    }
}

}  // namespace
}  // namespace tavicard
