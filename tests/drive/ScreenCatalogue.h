#pragma once

#include <memory>
#include <string>
#include <vector>

#include "widgets/Screen.h"

namespace drive {

std::vector<std::string> screenNames();

/// A scene that shows the screen or the widget of that class; none for an unknown name.
std::shared_ptr<engine::Scene> makeScreen(const std::string& className);

/// A scene of one widget on the felt, as its owner would show it.
std::shared_ptr<engine::Scene> onFelt(const std::shared_ptr<engine::Node>& widget);

}  // namespace drive
