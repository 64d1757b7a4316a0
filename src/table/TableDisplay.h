#pragma once

#include "table/CardSlots.h"
#include "table/PointBubble.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Draws a round on a screen: the cards, the point bubbles, the number of a split hand and the
/// result banner. It keeps nothing of the game itself.
class TableDisplay {
public:
    /// Without `pointDisplay` the bubbles never appear.
    TableDisplay(Widget& screen, const Round& round, bool pointDisplay);

    /// At the end of a round this fades everything out.
    void update();
    void updateHandIndicator();
    void hideBubbles();
    /// Makes the cards opaque again, each with a new small tilt.
    void prepareDeal();
    void showBankerPoints();
    void showPlayerPoints();
    /// Sweeps the banner across the table and calls the result out.
    void showResult(BlackjackHandResult result);

private:
    using CardRow = std::array<Sprite*, std::tuple_size_v<CardSlots>>;

    void updateDialogs();
    void setPlayerPoints(bool animate);
    std::vector<Node*> cardsAndBubbles() const;

    const Round& round_;
    bool pointDisplay_;
    CardRow playerCards_;
    CardRow bankerCards_;
    Label* handIndicator_;
    PlayerDialog* playerDialog_;
    BankerDialog* bankerDialog_;
    Sprite* banner_;
};

}  // namespace tavicard
