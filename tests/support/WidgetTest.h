#pragma once

#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "widgets/Screen.h"

namespace support {

/// An empty screen, for a test to put widgets and popups on.
class Stage : public tavicard::Screen {
public:
    using Screen::popups;
};

/// Plays widgets on a stage, in the place of their owner.
class WidgetTest : public GameTest {
protected:
    WidgetTest() { launchToStage(); }

    void launchToStage(engine::Size screen = kUsualScreen) {
        launchAsRegular({}, screen);
        clearStage();
        driver().takeSounds();
    }

    /// Shows it alone. From now on the tags of the items that it reports are noted.
    template <class W>
    W& show(const std::shared_ptr<W>& widget) {
        widget->setCallbackFunc([this](engine::Node* item) { reports.push_back(item->tag()); });
        clearStage();
        return *stage().addChild(widget, {});
    }

    static void clearStage() {
        engine::director().replaceScene(engine::Scene::with<Stage>());
        engine::director().step(0);
    }
    static Stage& stage() {
        return dynamic_cast<Stage&>(*engine::director().runningScene()->layer());
    }

    std::vector<int> reports;
};

}  // namespace support
