/*
 * Keeps the scene tree and what runs on each node: actions, updates, listeners and clean-ups.
 * `adopt` inserts a child and enters it if the parent is running; `enter` and `exit` carry that
 * state down the subtree. Removal detaches first, exits second, then hands the node to the
 * director, which keeps it until the frame ends. `visit` passes transform, opacity and clip down
 * the tree in drawing order. Loops that call handlers walk copies of the lists, since a handler
 * may change them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>

#include "engine/gfx/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

struct Node::RunningAction {
    Action action;
    Action::Run run;
    Action::Player play;
    double elapsed = 0;

    void advance(double seconds) {
        // Started on the first advance rather than in `runAction`, so `start` sees the node as it
        // is when time begins to move.
        if (!play) play = action.start(run);
        elapsed += seconds;
        const bool over = action.isOverAfter(elapsed);
        // Capped so that the last call lands on the end: with a duration of 0.5 and 0.516 elapsed,
        // the player gets 0.5.
        play(over ? action.duration : elapsed);
        // Or-ing keeps a stop that was raised while the player ran.
        run.stopped |= over;
    }
};

Node::~Node() {
    // A child can outlive its parent through another shared pointer, and must not keep a dangling
    // `parent_`.
    for (const auto& child : children_) child->parent_ = nullptr;
}

std::string Node::className() const {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    // "engine::Layer" has its last colon at 7, so the name starts at 8. Without a colon, `npos +
    // 1` wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void Node::adopt(const std::shared_ptr<Node>& child, int z) {
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    // The upper bound puts a newcomer after its equals: z 0 added to {-1, 0, 0, 5} goes to index
    // 3.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), child);
    if (running_) child->enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last owner, so this pointer keeps the node alive through
    // `exit`.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    exit();
    Director::getInstance().retire(self);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Transform Node::toParent() const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    return Transform::placing(pivot, position_, scale_, rotation_);
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::containsScreenPoint(Vec2 point) const {
    const auto local = toScreen().preimage(point);
    return local && Rect{{}, contentSize_}.contains(*local);
}

void Node::runAction(const Action& action) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{action, {*this}}));
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->run.stopped = true;
    actions_.clear();
}

void Node::advanceActions(double seconds) {
    // An action added during the loop waits for the next frame; one stopped during it is skipped
    // by its flag.
    for (const auto& running : std::vector(actions_))
        if (!running->run.stopped) running->advance(seconds);
    std::erase_if(actions_, [](const auto& running) { return running->run.stopped; });
}

void Node::listen(std::string_view event, EventHandler handler) {
    stopListening(event);
    subscriptions_.emplace_back(event, engine::listen(event, std::move(handler)));
}

void Node::stopListening(std::string_view event) {
    std::erase_if(subscriptions_, [event](const auto& entry) { return entry.first == event; });
}

void Node::atExit(const void* key, std::function<void()> cleanUp) {
    std::erase_if(cleanUps_, [key](const auto& entry) { return entry.first == key; });
    cleanUps_.emplace_back(key, std::move(cleanUp));
}

void Node::enter() {
    // The flag is set before `onEnter`, so children added there enter through `adopt`; the loop
    // below then finds them running and they return here.
    if (std::exchange(running_, true)) return;
    onEnter();
    for (const auto& child : std::vector(children_))
        if (running_ && child->parent_ == this) child->enter();
}

void Node::exit() {
    const bool wasRunning = std::exchange(running_, false);
    for (const auto& child : std::vector(children_)) child->exit();
    // The steps after this run even for a node that never entered, since actions and listeners can
    // be set up before that.
    if (wasRunning) onExit();
    stopAllActions();
    unscheduleUpdate();
    subscriptions_.clear();
    for (const auto& [key, cleanUp] : std::exchange(cleanUps_, {})) cleanUp();
}

void Node::visit(const Visitor& visitor, const DrawState& inherited) {
    if (!visible_) return;
    // Opacities multiply as fractions of 255, rounded down: 128 under 128 gives 64.
    const DrawState own{inherited.toScreen * toParent(),
                        static_cast<std::uint8_t>(inherited.opacity * opacity_ / 255),
                        inherited.clip};
    DrawState passedOn = own;
    if (!cascadesOpacity_) passedOn.opacity = 255;
    if (clipsChildren_) passedOn.clip = own.toScreen.bounds({{}, contentSize_});

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(visitor, passedOn);
    visitor(*this, own);
    for (; child != children_.end(); ++child) (*child)->visit(visitor, passedOn);
}

}  // namespace engine
