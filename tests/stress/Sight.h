#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// What the monkey and its checks can see of the running game.
namespace stress {

/// Something that the game must never do.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Target {
    std::string picture;
    engine::Vec2 centre;
    bool hidden = false;  ///< Fully transparent, which does not stop a press.

    bool is(std::string_view name) const { return !hidden && picture.find(name) != name.npos; }
};

/// The running scene's layer.
engine::Node& screen();
/// The open popups and the host's dialogs, a popup before those that it has opened.
std::vector<engine::Node*> modals();
/// The enabled buttons on the screen that no popup or dialog covers, in drawing order.
std::vector<Target> targets();
/// The texts of the labels in that node, a line each.
std::string textsIn(engine::Node& node);

template <class T>
T* childOf(const engine::Node& parent) {
    for (const auto& child : parent.children())
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    return nullptr;
}

}  // namespace stress
