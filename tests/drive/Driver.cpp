/*
 * Plays the game by feeding touches, keys and time straight into the engine, then reading back
 * what it would draw. The constructor fixes the clock and the random numbers, hooks the sounds and
 * launches the game; after that, time moves only through `frame`. Each input method ends with at
 * least one frame, so its effect can be seen when it returns. Sounds gather in `sounds_` until
 * `takeSounds` empties it.
 */
#include "drive/Driver.h"

#include <cmath>
#include <utility>

#include "drive/Samples.h"
#include "drive/ScreenCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/MenuItem.h"

namespace drive {
namespace {

using engine::director;

// A drag lasts 42 frames, 0.7 seconds of game time: 30 moving and 12 at rest.
constexpr int kDragFrames = 30;
constexpr int kRestFrames = 12;

// Rounds to the nearest frame, so 0.1 seconds is 6 frames even if the division lands just below.
// Under half a frame gives none.
long framesIn(double seconds) {
    return std::lround(seconds / Driver::kFrameSeconds);
}

// Gives nothing for nodes that are wholly outside their clip, and for those that are neither a
// label nor a sprite with a frame name. Opacity is reported and not filtered, so a fully
// transparent sprite is still listed if the visit reaches it.
std::optional<Shown> describe(const engine::Node& node, const engine::DrawState& state) {
    const engine::Size size = node.contentSize();
    if (state.clip && !state.clip->intersects(state.toScreen.bounds({{}, size}))) return {};

    const engine::Vec2 scale = state.toScreen.scale();
    Shown shown{.centre = state.toScreen(size.centre()),
                .size = {size.width * scale.x, size.height * scale.y},
                .opacity = state.opacity};
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        shown.kind = Shown::Kind::Label;
        shown.content = label->string();
        return shown;
    }
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite || sprite->frameName().empty()) return {};
    // The button is the sprite's parent, so the picture counts as a button only while that parent
    // is an enabled menu item.
    const auto* item = dynamic_cast<const engine::MenuItem*>(node.parent());
    shown.content = sprite->frameName();
    shown.button = item && item->isEnabled();
    return shown;
}

}  // namespace

// Tries the frame's name as it stands, then without a first letter and underscore. For the name
// `next_button`, the frame `e_next_button_off.png` loses its ending, fails whole, and matches once
// `e_` is gone because only `_off` is left over.
bool Shown::isPicture(std::string_view name) const {
    std::string_view frame = content;
    if (kind != Kind::Sprite || !frame.ends_with(".png")) return false;
    frame.remove_suffix(4);
    const auto isNamed = [name](std::string_view stem) {
        // `starts_with` comes first because `substr` throws when the name is longer than the stem.
        return stem.starts_with(name) && (stem == name || stem.substr(name.size()) == "_off");
    };
    return isNamed(frame) || (frame.size() > 2 && frame[1] == '_' && isNamed(frame.substr(2)));
}

Driver::Driver(const Options& options) {
    // Clock, seed and sound hook are all set before the launch, so that the first scene already
    // runs on them and its sounds are recorded.
    engine::Clock::getInstance().freezeAt(options.startTime.value_or(engine::Clock::systemTime()));
    if (options.seed) engine::seedRandom(*options.seed);
    engine::audio().onPlay = [this](std::string_view name) { sounds_.emplace_back(name); };
    launch_ = std::make_unique<tavicard::Launch>(
        tavicard::LaunchOptions{.dataFolder = options.dataFolder,
                                .assetFolder = options.assetFolder,
                                .serverUrl = options.serverUrl,
                                .openView = [&options] { return options.openView(options.size); }});
    // A step of no length brings up the first scene without moving time.
    director().step(0);
}

void Driver::frame() {
    // The clock moves first, so that code run by the step sees the time at the end of the frame.
    engine::Clock::getInstance().advance(kFrameSeconds);
    director().step(kFrameSeconds);
}

void Driver::wait(double seconds) {
    // Also serves `wait(0)`, which runs no frame but still completes requests. The call in the
    // loop completes those that the last frame started.
    engine::http().finish();
    for (long left = framesIn(seconds); left > 0; --left) {
        frame();
        engine::http().finish();
    }
}

void Driver::runFrames(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

void Driver::tap(engine::Vec2 point) {
    director().input().touchBegan(point);
    director().input().touchEnded(point);
    frame();
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to) {
    director().input().touchBegan(from);
    for (int i = 1; i <= kDragFrames + kRestFrames; ++i) {
        // The share grows by a thirtieth a frame, is 0.5 at frame 15 and 1 at frame 30, and is
        // then capped, so the finger stays at `to` for the rest.
        const float share = std::min(static_cast<float>(i) / kDragFrames, 1.F);
        director().input().touchMoved(from + (to - from) * share);
        frame();
    }
    director().input().touchEnded(to);
    frame();
}

void Driver::back() {
    director().input().keyReleased(engine::KeyCode::Back);
    frame();
}

bool Driver::text(const std::string& words) {
    engine::Input& input = director().input();
    // Checked before anything is sent, so a refused call leaves the game untouched and runs no
    // frame.
    if (!input.keyboardFocus()) return false;
    input.textEntered(words);
    input.keyReleased(engine::KeyCode::Enter);
    frame();
    return true;
}

bool Driver::open(const std::string& className) {
    // The records must be in the store before the screen asks for them. With an outside server
    // there is no embedded one, and nothing is supplied.
    if (className == "LeaderboardLayer" && launch_->embeddedServer())
        supplyRecords(launch_->embeddedServer()->store());
    auto scene = makeScreen(className);
    if (!scene) return false;
    director().replaceScene(std::move(scene));
    frame();
    return true;
}

std::string Driver::sceneName() const {
    const engine::Node* layer = director().runningScene()->layer();
    return layer ? layer->className() : "";
}

std::vector<Shown> Driver::shown() const {
    std::vector<Shown> all;
    director().visit([&all](const engine::Node& node, const engine::DrawState& state) {
        if (auto one = describe(node, state)) all.push_back(std::move(*one));
    });
    return all;
}

std::vector<std::string> Driver::takeSounds() {
    // Hands the list over and leaves an empty one, so each sound is reported once.
    return std::exchange(sounds_, {});
}

bool Driver::shot(const std::string& file) {
    return engine::Files::write(file, director().capture().encodePng());
}

bool Driver::hasEnded() const {
    return director().hasEnded();
}

}  // namespace drive
