#pragma once

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace support {

/// Where the build has put the game's assets.
std::string assetFolder();

/// For tests below the screens: fresh singletons, the real assets, an empty writable folder, a
/// frozen clock and seeded random numbers.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Forgets everything but the files, as the end of the process would.
    void relaunch();

    TempFolder folder;
};

}  // namespace support
