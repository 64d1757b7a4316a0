#pragma once

#include "engine/core/Slot.h"
#include "table/ActionButtons.h"
#include "table/RoundMachine.h"
#include "table/TableDisplay.h"

namespace tavicard {

/// A round machine with its cards, its sounds and the player's buttons: all that the table game and
/// the basic-strategy trainer have in common. Its screen calls `step` in every frame.
class BlackjackTable final : public Widget, private RoundObserver {
public:
    BlackjackTable(House& house, bool pointDisplay);

    const Round& round() const { return machine_.round(); }

    void start() { machine_.start(); }
    void step();
    void stop();

    // For what a screen shows besides. Each follows the table's own response.
    engine::Slot<void(Cue)> afterCue;
    engine::Slot<void(Payout)> afterPayout;

private:
    void onAction(poker::Strategy action);
    void onCue(Cue cue) override;
    void onResult(BlackjackHandResult result) override { display_.showResult(result); }
    void onPayout(Payout payout) override { afterPayout(payout); }

    RoundMachine machine_;
    TableDisplay display_;
    ActionButtons* buttons_;
};

}  // namespace tavicard
