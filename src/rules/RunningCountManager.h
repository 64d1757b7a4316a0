#pragma once

#include "rules/DrillEngine.h"
#include "rules/RunningCountGame.h"

namespace tavicard {

/// The running-count drill. It has no clock: only the scene moves it on.
class RunningCountManager : public DrillEngine<RunningCountGame> {};

}  // namespace tavicard
