#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The sound card, through SDL2_mixer; silent if there is none. Opening it and decoding sounds
/// happen on a thread of its own, so neither holds up the launch or a frame. One at a time.
std::unique_ptr<AudioDevice> makeMixerDevice();

}  // namespace engine
