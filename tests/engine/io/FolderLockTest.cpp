/*
 * Checks that a data folder has one holder at a time and that an unusable folder is refused with a
 * telling message.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

auto refusedWith(const char* words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

TEST(FolderLockTest, AdmitsOneHolderAtATime) {
    const support::TempFolder folder;
    // The lock is a temporary, released as soon as it is taken.
    const auto lock = [&] { FolderLock{folder / "new/data"}; };
    {
        const FolderLock first(folder / "new/data");
        EXPECT_THAT(lock, refusedWith("another copy"));
    }
    EXPECT_NO_THROW(lock());
}

TEST(FolderLockTest, RefusesAFolderThatCannotBeWritten) {
    const support::TempFolder folder;
    Files::write(folder / "file", "");
    // A plain file can be neither the folder nor its parent.
    EXPECT_THAT([&] { FolderLock{folder / "file"}; }, refusedWith("cannot write"));
    EXPECT_THAT([&] { FolderLock{folder / "file/data"}; }, refusedWith("cannot write"));
}

}  // namespace
}  // namespace engine
