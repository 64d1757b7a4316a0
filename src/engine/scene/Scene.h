#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Layer {
public:
    /// A scene that holds one new layer of class `T`, or nothing when that cannot be built.
    template <class T, class... Args>
    static std::shared_ptr<Scene> with(Args&&... args) {
        auto scene = make<Scene>();
        if (const auto layer = make<T>(std::forward<Args>(args)...))
            scene->addChild(layer, layer->position());
        return scene;
    }

    /// The topmost child.
    Node* layer() const { return children().empty() ? nullptr : children().back().get(); }
};

}  // namespace engine
