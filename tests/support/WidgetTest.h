#pragma once

#include <algorithm>

#include "drive/ScreenCatalogue.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace support {

/// Plays one widget on the felt, in the place of its owner.
class WidgetTest : public GameTest {
protected:
    WidgetTest() { launchAsRegular(); }

    /// From now on the tags of the items that it reports are noted.
    template <class W>
    W& show(const std::shared_ptr<W>& widget) {
        widget->setCallbackFunc([this](engine::Node* item) { reports.push_back(item->tag()); });
        engine::director().replaceScene(drive::onFelt(widget));
        engine::director().step(0);
        return *widget;
    }

    bool spins() {
        return std::ranges::any_of(driver().shown(), [](const drive::Shown& node) {
            return node.content.starts_with("spin");
        });
    }

    std::vector<int> reports;
};

}  // namespace support
