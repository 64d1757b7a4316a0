#pragma once

#include "drive/Driver.h"

namespace bench {

/// The game in this process, without a display.
drive::Driver::Options offscreen(const std::string& dataFolder);
/// The same with the window, the renderer and the sound that the `tavicard` program gets.
drive::Driver::Options inWindow(const std::string& dataFolder);

/// Leaves in the folder what the first run of an English-speaking adult would.
void passFirstRun(const std::string& dataFolder);

}  // namespace bench
