/*
 * Holds the stand-alone record in a singleton of its own, so `Settings` itself remains a plain
 * value that can be copied.
 */
#include "state/Settings.h"

#include "engine/core/Singleton.h"

namespace tavicard {
namespace {

struct StandAloneSettings : engine::Singleton<StandAloneSettings> {
    Settings settings;
};

}  // namespace

Settings& Settings::getInstance() {
    return StandAloneSettings::getInstance().settings;
}

}  // namespace tavicard
