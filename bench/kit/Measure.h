#pragma once

#include <functional>
#include <vector>

#include <sys/types.h>

namespace bench {

using Work = std::function<void()>;
using Samples = std::vector<double>;

/// A figure and its floor, in the same unit.
struct Pair {
    double subject = 0;
    double floor = 0;
};

double median(Samples samples);

/// Both go by the wall clock.
double steadySeconds();
double secondsFor(const Work& work);
/// Calls the two in turn, so that both meet the same load, and answers the median of each.
Pair mediansInTurn(int rounds, const std::function<double()>& subject,
                   const std::function<double()>& floor);
/// For work too short to time alone: the median seconds of one call, from Google Benchmark.
Pair secondsPerCall(const Work& subject, const Work& floor);

/// How much of one core all threads of a process use while `work` runs here.
double coreShareDuring(pid_t process, const Work& work);
double residentMegabytes(pid_t process);
double peakMegabytes(pid_t process);

}  // namespace bench
