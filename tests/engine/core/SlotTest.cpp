/*
 * Checks that a slot's function may clear its own slot and still use its captures, and that an
 * empty slot answers a default value instead of throwing.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Slot.h"

namespace engine {
namespace {

TEST(SlotTest, MayBeEmptiedWhileItRunsAndThenAnswersADefault) {
    const std::string word(40, 'w');
    Slot<std::string(char)> slot;
    slot = [&slot, word](char end) {
        slot = nullptr;
        return word + end;
    };
    EXPECT_EQ(slot('!'), word + '!');
    EXPECT_FALSE(slot);
    EXPECT_EQ(slot('!'), "");
}

}  // namespace
}  // namespace engine
