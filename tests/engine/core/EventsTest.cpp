/*
 * Checks whom a dispatch reaches, above all when handlers end or add subscriptions while it runs.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/core/Events.h"

namespace engine {
namespace {

TEST(EventsTest, ReachesLivingListenersOfThatNameOldestFirst) {
    std::string heard;
    const auto first = listen("bell", [&](const Event& event) { heard += event.data[0]; });
    const auto other = listen("horn", [&](const Event&) { heard += "other"; });
    auto gone = listen("bell", [&](const Event&) { heard += "gone"; });
    const auto last = listen("bell", [&](const Event& event) { heard += event.name; });
    gone.reset();
    // The oldest listener adds '!' from the data and the last adds the event's name, so the result
    // shows their order.
    dispatch("bell", std::array<std::uint8_t, 1>{'!'});
    EXPECT_EQ(heard, "!bell");
}

TEST(EventsTest, ListenersMayComeAndGoDuringADispatch) {
    std::string heard;
    Subscription first, second, added;
    // Forty characters exceed the usual in-place string buffer, so reading word after
    // first.reset() depends on the running handler's captures staying alive.
    first = listen("bell", [&, word = std::string(40, '1')](const Event&) {
        first.reset();
        second.reset();
        added = listen("bell", [&](const Event&) { heard += "added"; });
        heard += word.front();
    });
    second = listen("bell", [&](const Event&) { heard += "second"; });
    dispatch("bell");
    // The second listener was ended before its turn, and the added one joins only from the next
    // dispatch.
    EXPECT_EQ(heard, "1");
    dispatch("bell");
    EXPECT_EQ(heard, "1added");
}

TEST(EventsTest, AListenerThatHasEndedMissesADispatchFromItsOwnHandler) {
    int calls = 0;
    Subscription once;
    once = listen("bell", [&](const Event&) {
        once.reset();
        // The guard keeps a wrongly delivered event from recursing without end.
        if (++calls == 1) dispatch("bell");
    });
    dispatch("bell");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
