/*
 * Opens the window first and then sets the sound device, so an exception from opening the window
 * leaves the audio untouched.
 */
#include "desktop/Devices.h"

#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerDevice.h"
#include "menus/AppDelegate.h"

namespace tavicard {

std::unique_ptr<engine::View> openWindowAndSound(std::optional<engine::Size> size) {
    auto window = engine::Window::open(AppDelegate::kViewName, size);
    engine::audio().setDevice(engine::makeMixerDevice());
    return window;
}

}  // namespace tavicard
