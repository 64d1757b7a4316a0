#pragma once

#include "engine/core/Slot.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Something modal that lies over a screen: every touch that its own buttons leave is swallowed.
/// A popup shows and reports; its owner opens and closes it, through a `PopupPresenter`.
class Popup : public Widget {
public:
    /// The middle of the panel, and the place of its last row of buttons.
    static constexpr Vec2 kPanelCentre{0, -29};
    static constexpr Vec2 kButtonRow{0, -388};

    /// The handler gets the pressed item.
    void setCallbackFunc(PressHandler handler) { callback_ = std::move(handler); }

    /// The z at which it lies in its owner.
    virtual int depth() const { return 4; }
    /// A little smaller on squat and tall screens, and never so large that an edge is cut off.
    virtual float fittingScale() const;

    /// From now on it takes no press and reports nothing, but still swallows touches.
    void beginClosing();
    bool isClosing() const { return closing_; }

protected:
    /// The tab above the panel, in the player's language. Add it first: the panel covers its foot.
    Sprite* addTitle(const std::string& picture);
    void addPanel();
    /// A line of text at the top of the panel; `key` is looked up in the string table.
    void addHeading(std::string_view key, Vec2 at);
    /// These two report their press to the owner.
    Button* addNextButton(int tag = 0);
    Button* addBackButton(int tag = 0);
    /// A list of `kListRow` rows that stands on the button row.
    TableView* addList(float height, TableView::Source source);

    /// Tells the owner of a press.
    void report(Node* item);
    /// `report` as a button's handler.
    PressHandler reporter();

    bool onTouchBegan(Vec2 /*point*/) override { return true; }
    bool onWheel(Vec2 /*point*/, float /*notches*/) override { return true; }

private:
    engine::Slot<void(Node*)> callback_;
    bool closing_ = false;
};

}  // namespace tavicard
