#pragma once

#include "widgets/Widget.h"

namespace tavicard {

/// Something that the host lays over the game. It outlasts changes of scene.
class Overlay : public Widget {
public:
    static constexpr Color kGold{232, 195, 106};

    /// Makes a `T` of `args` and puts it on top, with its origin at the centre of the screen.
    template <class T, class... Args>
    static T& show(Args&&... args) {
        return *layer().addChild(make<T>(std::forward<Args>(args)...),
                                 engine::windowSize().centre());
    }

protected:
    /// Shrinks to fit a narrow screen.
    Overlay();

    static Node& layer();
};

}  // namespace tavicard
