/*
 * Routes touches, the wheel, keys and text to nodes of the director's tree. `touchBegan` offers
 * the point from the top down and remembers the first taker in `touched_`. Later moves and the end
 * reach that node through `toucher`, which first cancels a touch whose node can no longer have it.
 * Nodes are held weakly between calls, so a touch or a keyboard claim keeps none alive.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

void Input::touchBegan(Vec2 point) {
    // A touch that never got its end is cancelled first, so at most one node holds a touch.
    touchCancelled();
    touchStart_ = point;
    for (const auto& node : nodesAt(point)) {
        if (!isTouchable(*node) || !node->onTouchBegan(point)) continue;
        touched_ = node;
        return;
    }
}

void Input::touchMoved(Vec2 point) {
    auto node = toucher();
    if (!node) return;
    for (Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->stealsTouch(touchStart_, point)) continue;
        node->onTouchCancelled();
        touched_ = node = ancestor->shared_from_this();
        // Begins at the first point, not the current one: for a drag from {10, 10} to {10, 30} the
        // ancestor hears a start at {10, 10}, then the move to {10, 30}. Its answer is ignored.
        node->onTouchBegan(touchStart_);
        break;
    }
    node->onTouchMoved(point);
}

void Input::touchEnded(Vec2 point) {
    const auto node = toucher();
    // Let go before the handler runs, so a cancel raised from inside it finds no touch.
    touched_.reset();
    if (node) node->onTouchEnded(point);
}

void Input::touchCancelled() {
    if (const auto node = std::exchange(touched_, {}).lock()) node->onTouchCancelled();
}

void Input::wheel(Vec2 point, float notches) {
    for (const auto& node : nodesAt(point))
        if (isTouchable(*node) && node->onWheel(point, notches)) return;
}

void Input::keyReleased(KeyCode key) {
    if (const auto focus = keyboardFocus()) return focus->onKeyReleased(key);
    // Without a point the clip test is skipped, so nodes scrolled out of a clipped area hear keys
    // too.
    for (const auto& node : nodesAt(std::nullopt))
        if (node->isRunning()) node->onKeyReleased(key);
}

void Input::textEntered(std::string_view text) {
    if (const auto focus = keyboardFocus()) focus->onTextInput(text);
}

void Input::claimKeyboard(Node& node) {
    keyboardClaims_.push_back(node.weak_from_this());
}

std::shared_ptr<Node> Input::keyboardFocus() {
    // Claims of dead or exited nodes are dropped from the back, which returns the focus to the
    // latest claimant still running.
    for (; !keyboardClaims_.empty(); keyboardClaims_.pop_back()) {
        auto node = keyboardClaims_.back().lock();
        if (node && node->isRunning()) return node;
    }
    return nullptr;
}

bool Input::isTouchable(const Node& node) {
    const Node* parent = node.parent();
    // Recurses up to the root, so one hidden or shut-off ancestor is enough to block the node.
    return node.isRunning() && node.isVisible() &&
           (!parent || (parent->childrenTouchable_ && isTouchable(*parent)));
}

// Topmost first. A scene that has asked for its successor is deaf, so it cannot ask twice.
Input::Nodes Input::nodesAt(std::optional<Vec2> point) const {
    Nodes nodes;
    if (director_.isChangingScene()) return nodes;
    director_.visit([&](Node& node, const DrawState& state) {
        if (!point || !state.clip || state.clip->contains(*point))
            nodes.push_back(node.shared_from_this());
    });
    std::ranges::reverse(nodes);
    return nodes;
}

// The node that has the touch loses it when it is removed, hidden or shut off meanwhile.
std::shared_ptr<Node> Input::toucher() {
    const auto node = touched_.lock();
    if (node && (!isTouchable(*node) || director_.isChangingScene())) touchCancelled();
    return touched_.lock();
}

}  // namespace engine
