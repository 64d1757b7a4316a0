#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Director;

/// Hands one finger, the wheel and the keys to the nodes. Points are in design pixels.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    void wheel(Vec2 point, float notches);
    void keyReleased(KeyCode key);
    void textEntered(std::string_view text);

    /// Until it exits, the node gets every key and all typed text. A later claim comes first.
    void claimKeyboard(Node& node);
    std::shared_ptr<Node> keyboardFocus();

private:
    using Nodes = std::vector<std::shared_ptr<Node>>;

    static bool isTouchable(const Node& node);
    Nodes nodesAt(std::optional<Vec2> point) const;
    std::shared_ptr<Node> toucher();

    Director& director_;
    std::weak_ptr<Node> touched_;
    Vec2 touchStart_;
    std::vector<std::weak_ptr<Node>> keyboardClaims_;
};

}  // namespace engine
