/*
 * Turns the scene tree into what a player could see and press. `modals()` finds the open popups
 * and dialogs, and `targets()` uses them to leave out the buttons that they cover.
 */
#include "stress/Sight.h"

#include <algorithm>

#include "desktop/Dialog.h"
#include "engine/core/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "widgets/Popup.h"

namespace stress {
namespace {

using engine::Node;

// Follows only an unbroken chain of modals: one that hangs below any other kind of node is not
// found.
template <class Modal>
void collect(const Node& owner, std::vector<Node*>& found) {
    for (const auto& child : owner.children()) {
        if (!dynamic_cast<Modal*>(child.get())) continue;
        found.push_back(child.get());
        collect<Modal>(*child, found);
    }
}

}  // namespace

Node& screen() {
    return *engine::director().runningScene()->layer();
}

std::vector<Node*> modals() {
    std::vector<Node*> found;
    collect<tavicard::Popup>(screen(), found);
    collect<tavicard::Dialog>(engine::director().overlay(), found);
    return found;
}

std::vector<Target> targets() {
    const auto covers = modals();
    std::vector<Target> found;
    engine::director().visit([&](Node& node, const engine::DrawState& state) {
        // Nodes come in drawing order, so whatever was found before a modal lies beneath it. Its
        // own buttons come later and stay.
        if (std::ranges::count(covers, &node)) found.clear();
        if (node.children().empty()) return;
        const auto* item = dynamic_cast<engine::MenuItemSprite*>(&node);
        if (!item || !item->isEnabled()) return;
        const engine::Rect box = state.toScreen.bounds({{}, node.contentSize()});
        const engine::Vec2 centre = state.toScreen(node.contentSize().centre());
        if (!engine::visibleRect().intersects(box)) return;
        // Taps go to the centre, so a clipped button counts only if that point shows.
        if (state.clip && !state.clip->contains(centre)) return;
        found.push_back({item->normalImage()->frameName(), centre, state.opacity == 0});
    });
    return found;
}

std::string textsIn(Node& node) {
    const auto* label = dynamic_cast<engine::Label*>(&node);
    // The line break lets a search match the end of a label, as the table audit does with the bet.
    std::string texts = label ? label->string() + '\n' : "";
    for (const auto& child : node.children()) texts += textsIn(*child);
    return texts;
}

}  // namespace stress
