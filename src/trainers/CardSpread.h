#pragma once

#include "rules/DrillScheme.h"
#include "rules/Poker.h"
#include "widgets/Widget.h"

namespace tavicard {

/// The cards of a running-count round and their hints, in rows around the middle bar. It lies at
/// the centre of its screen, and uses the same sprites for every round.
class CardSpread : public Widget {
public:
    static constexpr int kMostCards = 20;

    CardSpread();

    /// Clears the table and deals the cards one by one. `onDealt` follows as the last shows its
    /// face, unless the table is cleared first.
    void deal(const poker::Cards& cards, const DrillRound& round,
              const std::function<void()>& onDealt);
    /// Takes the cards off the table, and calls off whatever they were still to do.
    void resetCards();

private:
    struct Place {
        Sprite* card;
        Label* hint;
    };

    static Action deliverCard(Place place, int card, Vec2 target, const DrillRound& round);

    std::vector<Place> places_;
};

}  // namespace tavicard
