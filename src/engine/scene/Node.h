#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "engine/scene/Action.h"

namespace engine {

class Canvas;
struct DrawState;

enum class KeyCode { Back = 6, Enter, Backspace };

/// Makes a node and runs its `init`; gives none when that fails.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

/// An element of the scene tree. A parent owns its children; everyone else holds plain pointers.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Builds the content. `make` calls it once.
    virtual bool init() { return true; }

    /// Without its namespace; for diagnostics.
    std::string className() const;

    // The tree

    /// Children lie by z, then in the order of adding; those below z 0 lie behind their parent.
    template <class T>
    T* addChild(const std::shared_ptr<T>& child, Vec2 position, int z = 0) {
        child->setPosition(position);
        adopt(child, z);
        return child.get();
    }
    /// Ends the node's actions, updates and listeners at once. The node itself lives until the
    /// frame or the dispatch ends, so a handler may remove the node that it belongs to.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place and looks

    /// Where the anchor lies, from the lower-left corner of the parent's content.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// In fractions of the content: {0, 0} is its lower-left corner. Scaling and turning keep it.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { scale_ = {x, y}; }
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether the node's opacity reaches its children.
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }

    Transform toParent() const;
    Transform toScreen() const;
    /// The content, in the parent's coordinates.
    Rect boundingBox() const { return toParent().bounds({{}, contentSize_}); }
    bool containsScreenPoint(Vec2 point) const;

    // Time. Nothing of it moves before the node has entered the running scene.

    bool isRunning() const { return running_; }
    void runAction(const Action& action);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }
    /// Has `update` called in every frame, after the actions; the lowest priority goes first.
    void scheduleUpdate(int priority = 0) { updatePriority_ = priority; }
    void unscheduleUpdate() { updatePriority_.reset(); }

    // Answers from outside. They end when the node exits, so none reaches a dead screen.

    /// Replaces this node's earlier listener of that event.
    void listen(std::string_view event, EventHandler handler);
    void stopListening(std::string_view event);
    /// Fills a callback slot, and empties it when the node exits.
    template <class Slot>
    void bindSlot(Slot& slot, typename Slot::Function function) {
        slot = std::move(function);
        atExit(&slot, [&slot] { slot = nullptr; });
    }

    /// Off, touches and the wheel pass all descendants by; the node itself still gets them.
    void setChildrenTouchable(bool touchable) { childrenTouchable_ = touchable; }

    /// Calls `visitor` for this node and its descendants, as far as they are visible, in drawing
    /// order. The visitor must not change the tree.
    using Visitor = std::function<void(Node&, const DrawState&)>;
    void visit(const Visitor& visitor, const DrawState& inherited);

protected:
    /// Parents enter before their children, and exit after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    virtual void draw(Canvas& /*canvas*/) {}

    /// Every visible node is offered a touch, topmost first, until one takes it by answering true.
    /// That one hears the rest of it. Points are on the screen, in design pixels.
    virtual bool onTouchBegan(Vec2 /*point*/) { return false; }
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onTouchCancelled() {}
    /// Asked while a descendant has the touch; true cancels it there and begins it anew here.
    virtual bool stealsTouch(Vec2 /*start*/, Vec2 /*point*/) const { return false; }
    /// Offered like a touch. Positive notches turn the wheel away from the player.
    virtual bool onWheel(Vec2 /*point*/, float /*notches*/) { return false; }

    /// Reaches the node that has the keyboard focus or, when none has, every visible node.
    virtual void onKeyReleased(KeyCode /*key*/) {}
    /// Typed or pasted text; reaches only the node that has the keyboard focus.
    virtual void onTextInput(std::string_view /*text*/) {}

    /// Keeps the descendants inside the content, for the eye and for touches.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

private:
    friend class Director;
    friend class Input;
    struct RunningAction;

    void adopt(const std::shared_ptr<Node>& child, int z);
    void enter();
    void exit();
    void atExit(const void* key, std::function<void()> cleanUp);
    void advanceActions(double seconds);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool childrenTouchable_ = true;
    bool running_ = false;

    std::optional<int> updatePriority_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::pair<std::string, Subscription>> subscriptions_;
    std::vector<std::pair<const void*, std::function<void()>>> cleanUps_;
};

inline constexpr Vec2 kAnchorCentre{0.5F, 0.5F};
inline constexpr Vec2 kAnchorTopLeft{0, 1};

}  // namespace engine
