/*
 * Drives the scene and the overlay through each frame. `step` runs replies, actions and updates,
 * swaps in a requested scene, then lets `endFrame` run deferred tasks and destroy nodes that left
 * the tree. `draw` turns the tree into a list and presents it only when it differs from the one
 * last shown. Removed nodes wait in `retired_` until the frame ends, so code still running on them
 * keeps a live object.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

namespace engine {
namespace {

void collect(const std::shared_ptr<Node>& node, bool (*wanted)(const Node&),
             std::vector<std::shared_ptr<Node>>& found) {
    if (wanted(*node)) found.push_back(node);
    for (const auto& child : node->children()) collect(child, wanted, found);
}

}  // namespace

Director::Director() {
    overlay_->enter();
}

Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
    Viewport::getInstance().setScreenSize(view_->shape());
    // The new view has shown nothing yet, so an unchanged list must not count as already drawn.
    invalidate();
}

void Director::step(double seconds) {
    if (!animating_) return;
    // A scene that is on its way out has had its say.
    if (!nextScene_) http().poll();
    if (!nextScene_) advanceActions(seconds);
    if (!nextScene_) runUpdates(seconds);
    while (nextScene_) changeScene();
    endFrame();
}

// The result shares ownership of its nodes, so handlers may change the tree while the caller
// loops. Nodes added meanwhile wait for the next pass.
Director::Nodes Director::nodesWhere(bool (*wanted)(const Node&)) const {
    Nodes found;
    if (scene_) collect(scene_, wanted, found);
    collect(overlay_, wanted, found);
    return found;
}

void Director::advanceActions(double seconds) {
    for (const auto& node : nodesWhere([](const Node& each) { return each.hasActions(); }))
        node->advanceActions(seconds);
}

void Director::runUpdates(double seconds) {
    Nodes nodes = nodesWhere([](const Node& each) { return each.updatePriority_.has_value(); });
    // Stable, so nodes of equal priority update in tree order, the scene's before the overlay's.
    std::ranges::stable_sort(nodes, {}, &Node::updatePriority_);
    for (const auto& node : nodes)
        if (node->updatePriority_) node->update(static_cast<float>(seconds));
}

void Director::changeScene() {
    if (scene_) {
        scene_->exit();
        retire(scene_);
    }
    // Emptied before `enter`, so a request made while entering survives for the loop in `step`.
    scene_ = std::exchange(nextScene_, nullptr);
    scene_->enter();
    if (const Node* layer = scene_->layer()) log("scene: {}", layer->className());
    purgeUnusedTextures();
}

// The order matters: retired nodes must be gone before the purge, as they may still hold textures.
void Director::endFrame() {
    for (const auto& task : std::exchange(afterFrame_, {})) task();
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
    if (!std::exchange(purgeWanted_, false)) return;
    invalidate();  // The last frame's list holds textures too.
    TextureCache::getInstance().removeUnused();
}

bool Director::draw() {
    if (!animating_ || !view_) return false;
    DrawList list = drawList();
    // An empty `shown_` equals no list, so the frame after `invalidate` is drawn.
    if (list == shown_) return false;
    view_->renderer().draw(list);
    view_->renderer().present();
    // A purge forgets the last frame. What this one has not reused of its memory can go back now.
    if (!shown_) malloc_trim(0);
    shown_ = std::move(list);
    return true;
}

DrawList Director::drawList() const {
    DrawList list;
    visit([&list](Node& node, const DrawState& state) {
        // Leaves out this node alone; children are still visited, as its opacity need not reach
        // them.
        if (state.opacity == 0) return;
        Canvas canvas(list, state);
        node.draw(canvas);
    });
    return list;
}

void Director::visit(const Node::Visitor& visitor) const {
    if (scene_) scene_->visit(visitor, {});
    overlay_->visit(visitor, {});
}

Image Director::capture() {
    view_->renderer().draw(drawList());
    return view_->renderer().readPixels();
}

void Director::captureScreen(std::string path, std::function<void(bool)> done) {
    afterFrame_.emplace_back([this, path = std::move(path), done = std::move(done)] {
        done(view_ && Files::write(path, capture().encodePng()));
    });
}

void Director::shutDown() {
    overlay_->removeAllChildren();
    // A scene still waiting in `nextScene_` has not entered; `exit` then skips `onExit` but still
    // clears its actions and listeners.
    for (const auto& scene : {std::exchange(scene_, {}), std::exchange(nextScene_, {})})
        if (scene) scene->exit();
    afterFrame_.clear();
    endFrame();
}

}  // namespace engine
