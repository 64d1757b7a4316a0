#pragma once

#include <string>
#include <vector>

#include "kit/Measure.h"

namespace bench {

struct Unit {
    const char* name;
    double perBase;  ///< How many of it make a second, a core or a megabyte.
};

inline constexpr Unit kMilliseconds{"ms", 1e3};
inline constexpr Unit kMicroseconds{"us", 1e6};
inline constexpr Unit kPercentOfCore{"%", 100};
inline constexpr Unit kMegabytes{"MB", 1};

/// The subject may be `times` its floor, and `plus` on top of that.
struct Target {
    double times = 1;
    double plus = 0;
};

struct Row {
    std::string what;
    std::string floor;
    Pair measured;
    Unit unit;
    Target target;
    std::string note;
};

using Rows = std::vector<Row>;

Rows measureFrames();
Rows measureLaunch();
Rows measureScreens();
Rows measureMemory();
Rows measureSave();
Rows measureBoard();

}  // namespace bench
