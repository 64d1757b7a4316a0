#pragma once

#include "engine/core/Slot.h"
#include "widgets/Widget.h"

namespace tavicard {

/// A drawer of buttons at the right edge of the screen, which is its position. While it is closed
/// only its handle shows.
class SideMenu : public Widget {
public:
    struct Entry {
        std::string name;  ///< Of its button's picture.
        std::function<void()> onPress;
    };

    explicit SideMenu(const std::vector<Entry>& entries);

    /// True from the moment that it starts to open until it starts to close.
    bool isOpen() const { return open_; }
    void closeAtOnce();

    /// After every press of the handle and every `closeAtOnce`.
    engine::Slot<void()> onMoved;

private:
    void onPullButton();
    void setOpen(bool open);

    Button* handle_ = nullptr;
    Menu* menu_ = nullptr;
    Vec2 closedPlace_;
    Vec2 openPlace_;
    bool open_ = false;
};

}  // namespace tavicard
