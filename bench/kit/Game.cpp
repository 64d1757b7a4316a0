/*
 * Builds the options with which a benchmark starts the game in its own process, and prepares a
 * data folder that is past the first run. Both kinds of driver share folder, assets and the fixed
 * seed, and differ only in the view.
 */
#include "kit/Game.h"

#include "desktop/CommandLine.h"
#include "desktop/Devices.h"
#include "state/Session.h"

namespace bench {

drive::Driver::Options offscreen(const std::string& dataFolder) {
    return {.dataFolder = dataFolder, .assetFolder = tavicard::findAssetFolder(), .seed = 1};
}

drive::Driver::Options inWindow(const std::string& dataFolder) {
    auto options = offscreen(dataFolder);
    options.openView = tavicard::openWindowAndSound;
    return options;
}

void passFirstRun(const std::string& dataFolder) {
    // Constructed before the session is touched, and still alive when it is saved.
    const drive::Driver game(offscreen(dataFolder));
    auto& session = tavicard::Session::getInstance();
    session.settings.language = tavicard::Settings::Language::English;
    session.settings.year_of_birth = 1990;
    session.save();
}

}  // namespace bench
