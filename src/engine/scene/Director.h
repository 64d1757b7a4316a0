#pragma once

#include "engine/core/Singleton.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/View.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs one scene at a time, frame by frame, and shows it on the view.
class Director : public Singleton<Director> {
public:
    Director();
    ~Director();

    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);
    void setDesignResolution(Size size) { Viewport::getInstance().setDesignSize(size); }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Takes effect between frames: the old scene exits, then the new one enters.
    void replaceScene(std::shared_ptr<Scene> scene) { nextScene_ = std::move(scene); }
    bool isChangingScene() const { return nextScene_ != nullptr; }
    Scene* runningScene() const { return scene_.get(); }
    /// Lies above every scene and outlasts them; for what the host puts over the game.
    Node& overlay() { return *overlay_; }
    Input& input() { return input_; }

    /// One frame of time: network replies, actions, updates, then any change of scene.
    void step(double seconds);
    /// Shows the frame, unless it looks like the last. Answers whether it drew.
    bool draw();
    /// Makes the next `draw` draw in any case.
    void invalidate() { shown_.reset(); }
    DrawList drawList() const;
    /// The scene and the overlay, as `Node::visit` walks them.
    void visit(const Node::Visitor& visitor) const;

    Image capture();
    /// Writes the screen to a PNG file at the end of this frame, and tells how that went.
    void captureScreen(std::string path, std::function<void(bool written)> done);

    /// Drops the textures that nothing shows, once the nodes removed in this frame are gone.
    void purgeUnusedTextures() { purgeWanted_ = true; }

    /// While stopped, `step` and `draw` do nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the frame loop to return.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Lets the scene and the overlay exit and destroys them. Call it while the singletons that
    /// they use are still there.
    void shutDown();

private:
    friend class Node;
    using Nodes = std::vector<std::shared_ptr<Node>>;

    void retire(std::shared_ptr<Node> node) { retired_.push_back(std::move(node)); }
    Nodes nodesWhere(bool (*wanted)(const Node&)) const;
    void advanceActions(double seconds);
    void runUpdates(double seconds);
    void changeScene();
    void endFrame();

    std::unique_ptr<View> view_;
    Input input_{*this};
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> nextScene_;
    std::shared_ptr<Node> overlay_ = make<Layer>();
    Nodes retired_;
    std::vector<std::function<void()>> afterFrame_;
    std::optional<DrawList> shown_;
    double frameInterval_ = 1.0 / 60;
    bool purgeWanted_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

inline Director& director() {
    return Director::getInstance();
}

}  // namespace engine
