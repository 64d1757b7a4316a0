#pragma once

#include <optional>

#include "engine/core/Clock.h"

namespace tavicard {

/// The advertisement over the logo: asked for as soon as the platform is ready, and shown if it
/// loads in time.
class StartUpAd {
public:
    /// Call it every frame.
    void requestWhenReady();
    /// Call it every frame in which the advertisement may appear.
    void showWhenLoaded();
    /// It has been seen, or is no longer waited for.
    bool isOver() const;

private:
    bool isLate() const;

    double waitingSince_ = engine::now();  ///< Starts anew with the request.
    bool requested_ = false;
    bool loadedAtRequest_ = false;
    std::optional<double> shownAt_;
};

}  // namespace tavicard
