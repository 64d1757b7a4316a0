#include "desktop/Launch.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <vector>

#include "desktop/Dialog.h"
#include "desktop/Toast.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"

namespace tavicard {
namespace {

// One of each kind that the build makes. The game plays on without any other single file.
constexpr std::array kVitalAssets{"en.json", "popup.plist", "popup.pvr.ccz", "fonts/aliases.txt",
                                  "click.mp3"};

void checkAssets() {
    for (const char* asset : kVitalAssets) {
        const std::string path = engine::files().fullPath(asset);
        if (!engine::Files::exists(path))
            throw std::runtime_error("the game's assets are missing: there is no " + path);
    }
    // Opening a face takes most of a frame, which is better spent here than in a scene change.
    for (const char* font : {kTextFont, kBoldFont}) {
        if (!engine::FontCache::getInstance().font(font))
            throw std::runtime_error("the game's font is missing: run.sh installs it");
    }
}

void tellOfDamagedSave(const std::vector<std::string>& keptAs) {
    std::string text = host_texts::kSaveDamaged.inEveryLanguage();
    for (const std::filesystem::path copy : keptAs) text += '\n' + copy.filename().string();
    Dialog::tell(std::move(text));
}

}  // namespace

Launch::Launch(const LaunchOptions& options) : lock_(options.dataFolder) {
    // A peer that hangs up is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);

    engine::Files& files = engine::files();
    files.setAssetFolder(options.assetFolder);
    files.setWritableFolder(options.dataFolder);
    checkAssets();

    // The window comes before the player's files: what happens to them must be told in it.
    Overlay::show<DesktopHost>(options.browser);
    application_ = &initApplication();
    std::optional<std::string> damagedSave;
    application_->launch([&] {
        auto view = options.openView();
        services_.emplace(options.serverUrl, files.writablePath() + "scores.db");
        damagedSave = engine::store().open(files.writablePath() + "state.db");
        return view;
    });

    // The start scene has read the saved game by now, and kept aside what it could not read.
    std::vector<std::string> keptAside = engine::store().takeKeptAside();
    if (damagedSave) keptAside.insert(keptAside.begin(), *damagedSave);
    if (!keptAside.empty()) tellOfDamagedSave(keptAside);
    if (services_->trouble()) Overlay::show<Toast>(*services_->trouble());
}

Launch::Ending::~Ending() {
    engine::director().shutDown();
    engine::destroySingletons();
}

}  // namespace tavicard
