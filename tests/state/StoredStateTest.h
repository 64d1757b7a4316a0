#pragma once

#include <gmock/gmock.h>

#include "engine/io/KeyValueStore.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/SettingsManager.h"
#include "support/EngineTest.h"

namespace tavicard {

/// For tests of what is kept in the real store.
class StoredStateTest : public support::EngineTest {
protected:
    /// Starts afresh from the store, as the game does.
    void launch() {
        relaunch();
        roster().load();
        SettingsManager::getInstance().load();
        session().load();
    }

    static std::string documentOf(const std::string& key, const std::string& content) {
        return "{\"" + key + "\":" + content + "}";
    }

    void launchWith(const std::string& key, const std::string& content) {
        engine::store().setString(key, documentOf(key, content));
        launch();
    }

    static std::string stored(std::string_view key) { return engine::store().getString(key); }
    static Session& session() { return Session::getInstance(); }
    static PlayerManager& roster() { return PlayerManager::getInstance(); }
};

}  // namespace tavicard
