#include "desktop/Launch.h"

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "server/Password.h"

namespace tavicard {

Launch::Launch(const LaunchOptions& options) : lock_(options.dataFolder) {
    engine::Files& files = engine::files();
    files.setAssetFolder(options.assetFolder);
    files.setWritableFolder(options.dataFolder);
    engine::store().open(files.writablePath() + "state.db");
    server_ = std::make_unique<server::ScoreServer>(server::ServerOptions{
        .databaseFile = files.writablePath() + "scores.db", .password = server::randomPassword()});

    application_ = &initApplication();
    application_->launch(options.openView);
}

Launch::Ending::~Ending() {
    engine::director().shutDown();
    engine::destroySingletons();
}

}  // namespace tavicard
