#pragma once

#include <optional>

#include "stress/Sight.h"

/// How a player who has had enough gets back to the main menu, by touch alone.
namespace stress::way_out {

/// The main menu, with nothing over it.
bool isHome();
/// The notice to a child, and the farewell.
bool isMeantToBeTheEnd();
/// Nothing while it is best to wait.
std::optional<Target> nextPress();

}  // namespace stress::way_out
