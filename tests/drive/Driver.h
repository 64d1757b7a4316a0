#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/Launch.h"
#include "engine/gfx/View.h"

namespace drive {

/// A sprite or a label as the player sees it.
struct Shown {
    enum class Kind { Sprite, Label };

    /// `name` is without ".png", and may be without its language prefix and its "_off".
    bool isPicture(std::string_view name) const;

    Kind kind = Kind::Sprite;
    std::string content;  ///< The frame's name, or the text.
    engine::Vec2 centre;
    engine::Size size;
    int opacity = 255;
    bool button = false;  ///< The picture of an enabled menu item.
};

/// Plays the real game, with its assets, store and desktop host, but without a display: software
/// renderer, virtual clock, no sound. Positions are in design pixels, y up.
class Driver {
public:
    struct Options {
        std::string dataFolder;
        std::string assetFolder;
        std::optional<std::uint32_t> seed;
        engine::Size size{640, 1136};
        std::string serverUrl;
        /// Where the virtual clock starts, if not at the real time.
        std::optional<double> startTime;
        std::function<std::unique_ptr<engine::View>(engine::Size)> openView =
            engine::View::offscreen;
    };

    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Shows the first scene. One driver at a time.
    explicit Driver(const Options& options);

    /// Runs frames without drawing them. Requests in flight finish before each.
    void wait(double seconds);
    /// The same, but time passes while requests are in flight.
    void runFrames(double seconds);

    void tap(engine::Vec2 point);
    /// Slow, and still at the end, so that nothing coasts.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void back();
    /// Types into the open text prompt and confirms. False when none is open.
    bool text(const std::string& words);
    /// Shows a screen by its class name. False for an unknown one.
    bool open(const std::string& className);

    /// The class of the running layer.
    std::string sceneName() const;
    /// Every visible sprite and label, in drawing order.
    std::vector<Shown> shown() const;
    /// The sounds played since the last call.
    std::vector<std::string> takeSounds();
    bool shot(const std::string& file);

    /// The game has closed itself.
    bool hasEnded() const;
    tavicard::Launch& launch() { return *launch_; }

private:
    void frame();

    std::vector<std::string> sounds_;
    std::unique_ptr<tavicard::Launch> launch_;
};

}  // namespace drive
