#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

/// A list of equally high rows, the first on top, placed by its lower-left corner. It holds only
/// the rows in view, and fills a row that scrolls out again for one that scrolls in.
class TableView : public Node {
public:
    struct Source {
        std::function<std::size_t()> rowCount;
        /// A new row. The view puts its anchor in the middle of its place.
        std::function<std::shared_ptr<Node>()> makeRow;
        /// Makes a new or used row show that index.
        std::function<void(Node& row, std::size_t index)> fillRow;
        /// A tap that no button in the row took. May be empty.
        std::function<void(std::size_t index)> rowTouched;
    };

    TableView(Size size, float rowHeight, Source source);

    /// Asks the source for everything anew and goes back to the top.
    void reloadData();
    /// Fills the rows in view again, where they are.
    void refreshRows();

    /// How far the first row has moved up out of the view.
    double scrollOffset() const { return offset_; }
    void scrollTo(double offset);

    /// Null for a row that is out of view.
    Node* rowAt(std::size_t index) const;

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(float seconds) override;
    void draw(Canvas& canvas) override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override;
    bool stealsTouch(Vec2 start, Vec2 point) const override;
    bool onWheel(Vec2 point, float notches) override;

private:
    enum class Finger { Up, Resting, Dragging };

    double maxOffset() const;
    double depthOf(Vec2 screenPoint) const;
    void putAwayRowsOutside(std::size_t first, std::size_t end);
    Node* takeRow();

    float rowHeight_;
    Source source_;
    std::size_t rowCount_ = 0;
    std::map<std::size_t, Node*> rows_;
    std::vector<Node*> spareRows_;

    double offset_ = 0;
    double lastFrameOffset_ = 0;
    double speed_ = 0;  ///< In pixels a second.
    Finger finger_ = Finger::Up;
    Vec2 touchStart_;
    double grabbed_ = 0;  ///< The place in the list that is under the finger.
};

}  // namespace engine
