#pragma once

#include "widgets/PopupPresenter.h"

namespace tavicard {

/// The layer of a scene. Its origin is the centre of the screen; `visibleArea` gives the edges.
/// Its own things lie at z 0 to 2, the dimmer at 3 and popups at 4.
class Screen : public Widget {
public:
    Screen();

protected:
    /// A picture that covers the whole design.
    void addBackground(const std::string& frame);
    /// The card table: the felt and the bar across it.
    void addFelt();

    PopupPresenter& popups() { return popups_; }

private:
    PopupPresenter popups_{*this, PopupPresenter::Over::Screen};
};

/// Leaves the running screen for another when this frame ends.
void goTo(std::shared_ptr<Scene> scene);

}  // namespace tavicard
