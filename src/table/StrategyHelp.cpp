/*
 * Shows a bobbing cursor until the strategy chart has been opened once. Opening it sets a flag in
 * the settings and saves the session.
 */
#include "table/StrategyHelp.h"

#include <utility>

#include "state/Session.h"
#include "table/StrategyLayer.h"

namespace tavicard {
namespace {

constexpr int kChartTag = 106;

}  // namespace

void StrategyHelp::showCursorIfUnread() {
    using namespace actions;
    if (cursor_ || Session::getInstance().settings.rule_viewed) return;
    cursor_ = screen_.addScaledSprite("cursor.png", {60, 64}, {visibleArea().left() + 42, -148});
    const Action dip = moveBy(0.5, {0, -18});
    cursor_->runAction(repeatForever(sequence({easeBackOut(dip), easeBackOut(dip.reversed())})));
}

void StrategyHelp::removeCursor() {
    // The member is emptied as the sprite is taken away, so a second call does nothing and a new
    // cursor can be added.
    if (cursor_) std::exchange(cursor_, nullptr)->removeFromParent();
}

void StrategyHelp::openChart() {
    Session::getInstance().settings.rule_viewed = true;
    Session::getInstance().save();
    removeCursor();
    popups_.open<StrategyLayer>(kChartTag, popups_.closer());
}

}  // namespace tavicard
