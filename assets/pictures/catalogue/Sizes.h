#pragma once

#include "draw/Geometry.h"

/// Screens place most pictures unscaled, so their layouts line up only at these sizes.
namespace pictures {

inline constexpr Size kScreen{640, 1136};
inline constexpr Size kChart{640, 960};
inline constexpr Size kPanel{622, 878};
inline constexpr Size kTitle{618, 136};
inline constexpr Size kHeading{510, 44};
inline constexpr Size kOption{250, 48};
inline constexpr Size kRound{82, 82};
inline constexpr Size kSmallBadge{40, 40};

}  // namespace pictures
