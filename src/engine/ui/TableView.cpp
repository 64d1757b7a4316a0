/*
 * Shows a long list with few row nodes. scrollTo alone sets offset_: it clamps the offset, puts
 * away the rows that left the view, takes a node for each index that came in, and places them all.
 * The touch methods turn finger positions into offsets, while update measures speed from the
 * offset's change between frames and coasts with it once the finger is up. A row's node is either
 * shown in rows_ or hidden in spareRows_, and stays a child of the view in both.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;  // A finger that moves less is still tapping.
constexpr double kFriction = 4;       // Coasting loses speed by e^(-friction * seconds).
// In pixels a second. A throw of 600 falls to this in ln(20) / 4, about 0.75 seconds.
constexpr double kSlowestCoast = 30;

constexpr Color kThumbColor{255, 255, 255, 70};
constexpr Size kSmallestThumb{5, 40};

}  // namespace

TableView::TableView(Size size, float rowHeight, Source source)
    : rowHeight_(rowHeight), source_(std::move(source)) {
    setContentSize(size);
    setClipsChildren(true);
    setCascadeOpacity(true);
    reloadData();
}

void TableView::reloadData() {
    rowCount_ = source_.rowCount();
    // A list that is at the top keeps each row in its place, with whatever the row is waiting for.
    putAwayRowsOutside(0, offset_ == 0 ? rowCount_ : 0);
    refreshRows();
    speed_ = 0;
    scrollTo(0);
}

void TableView::refreshRows() {
    for (const auto& [index, row] : rows_) source_.fillRow(*row, index);
}

void TableView::scrollTo(double offset) {
    offset_ = std::clamp(offset, 0.0, maxOffset());
    const auto [width, height] = contentSize();
    // With rows 100 high, a view of 250 and an offset of 120, first is 1 and end is ceil(3.7) = 4,
    // so rows cut by an edge are included.
    const auto first = static_cast<std::size_t>(offset_ / rowHeight_);
    const auto end =
        std::min(static_cast<std::size_t>(std::ceil((offset_ + height) / rowHeight_)), rowCount_);

    // Goes before the loop, so that the rows leaving can serve the ones coming in.
    putAwayRowsOutside(first, end);
    for (std::size_t index = first; index < end; ++index) {
        // A new index starts as null and is filled once; a row still in view is moved but not
        // filled again.
        Node*& row = rows_[index];
        if (!row) source_.fillRow(*(row = takeRow()), index);
        const double depth = (static_cast<double>(index) + 0.5) * rowHeight_ - offset_;
        row->setPosition({width / 2, height - static_cast<float>(depth)});
    }
}

Node* TableView::rowAt(std::size_t index) const {
    const auto found = rows_.find(index);
    return found == rows_.end() ? nullptr : found->second;
}

double TableView::maxOffset() const {
    return std::max(static_cast<double>(rowCount_) * rowHeight_ - contentSize().height, 0.0);
}

double TableView::depthOf(Vec2 screenPoint) const {
    return contentSize().height - toScreen().preimage(screenPoint).value_or(Vec2{}).y;
}

void TableView::putAwayRowsOutside(std::size_t first, std::size_t end) {
    std::erase_if(rows_, [&](const auto& entry) {
        const auto [index, row] = entry;
        if (index >= first && index < end) return false;
        row->setVisible(false);
        spareRows_.push_back(row);
        return true;
    });
}

Node* TableView::takeRow() {
    if (spareRows_.empty()) return addChild(source_.makeRow(), {});
    Node* row = spareRows_.back();
    spareRows_.pop_back();
    row->setVisible(true);
    return row;
}

void TableView::update(float seconds) {
    // Steady dragging at 600 from rest gives 300, 450, then 525. A frame of zero length would
    // divide by zero.
    if (finger_ == Finger::Dragging && seconds > 0) {
        // Half of each frame's speed, so that one uneven frame does not decide the throw.
        speed_ = (speed_ + (offset_ - lastFrameOffset_) / seconds) / 2;
    } else if (finger_ == Finger::Up && std::abs(speed_) > kSlowestCoast) {
        scrollTo(offset_ + speed_ * seconds);
        speed_ *= std::exp(-kFriction * seconds);
    }
    lastFrameOffset_ = offset_;
}

// A slim thumb tells that there is more than the eye sees.
void TableView::draw(Canvas& canvas) {
    // Also keeps the division by maxOffset() below from meeting zero.
    if (maxOffset() == 0) return;
    const auto [width, height] = contentSize();
    const auto share = static_cast<float>(height / (maxOffset() + height));
    const float length = std::max(height * share, kSmallestThumb.height);
    const auto below = static_cast<float>(1 - offset_ / maxOffset());
    canvas.fill({{width + 2, (height - length) * below}, {kSmallestThumb.width, length}},
                kThumbColor);
}

bool TableView::onTouchBegan(Vec2 point) {
    if (!containsScreenPoint(point)) return false;
    finger_ = Finger::Resting;
    touchStart_ = point;
    // Dragging keeps this place under the finger: grabbed at offset 120 and depth 30 it is 150, so
    // a finger at depth 10 gives offset 140.
    grabbed_ = offset_ + depthOf(point);
    speed_ = 0;
    return true;
}

void TableView::onTouchMoved(Vec2 point) {
    if (stealsTouch(touchStart_, point)) finger_ = Finger::Dragging;
    if (finger_ == Finger::Dragging) scrollTo(grabbed_ - depthOf(point));
}

void TableView::onTouchEnded(Vec2 point) {
    const bool tapped = std::exchange(finger_, Finger::Up) == Finger::Resting;
    if (!tapped || !source_.rowTouched || !containsScreenPoint(point)) return;
    // The row is the one first touched. The max keeps a negative place out of the unsigned cast.
    const auto index = static_cast<std::size_t>(std::max(grabbed_, 0.0) / rowHeight_);
    if (index < rowCount_) source_.rowTouched(index);
}

void TableView::onTouchCancelled() {
    finger_ = Finger::Up;
    speed_ = 0;
}

bool TableView::stealsTouch(Vec2 start, Vec2 point) const {
    return std::abs(point.y - start.y) > kDragThreshold;
}

bool TableView::onWheel(Vec2 point, float notches) {
    if (!containsScreenPoint(point)) return false;
    speed_ = 0;
    scrollTo(offset_ - notches * rowHeight_);
    return true;
}

}  // namespace engine
