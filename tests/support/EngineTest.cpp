/*
 * Gives each engine test a launch of its own, built in the order of `relaunch()`: old singletons
 * go first, then the folders are set and the store is opened.
 */
#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

namespace support {

std::string assetFolder() {
    return TAVICARD_ASSET_DIR;
}

EngineTest::EngineTest() {
    relaunch();
}

EngineTest::~EngineTest() {
    // Runs before the member `folder` is destroyed, so the singletons go while their files still
    // exist.
    engine::destroySingletons();
}

void EngineTest::relaunch() {
    engine::destroySingletons();
    engine::files().setAssetFolder(assetFolder());
    engine::files().setWritableFolder(folder.path());
    engine::store().open(folder / "state.db");
    engine::Clock::getInstance().freezeAt(engine::Clock::systemTime());
    engine::seedRandom(1);
}

}  // namespace support
