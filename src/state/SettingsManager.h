#pragma once

#include "engine/core/Singleton.h"
#include "state/Settings.h"
#include "state/TrainerSettings.h"

namespace tavicard {

/// The stored copy of the four settings records, a JSON document each. Screens change the working
/// copies in `Session`, never these.
class SettingsManager : public engine::Singleton<SettingsManager> {
public:
    /// Replaces a missing or unreadable document by the defaults, and gives the installation its
    /// signature if it has none.
    void load();
    void save() const;

    void loadBasicStrategySettings();
    void loadRunningCountSettings();
    void loadTrueCountSettings();

    void saveBasicStrategySettings() const;
    void saveRunningCountSettings() const;
    void saveTrueCountSettings() const;

    Settings settings;
    RunningCountSettings runningCountSettings;
    TrueCountSettings trueCountSettings;
    BasicStrategySettings basicStrategySettings;
};

}  // namespace tavicard
