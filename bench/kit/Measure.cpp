/*
 * Measures time, processor use and memory for the benchmarks. Short work goes through Google
 * Benchmark in batches; longer work is timed directly by the steady clock. Figures of a subject
 * and its floor are taken alternately and reduced to medians, so a passing load does not fall on
 * one side alone. Processor time and memory are read from the system by process id, so they work
 * for this process and for others.
 */
#include "kit/Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace bench {
namespace {

constexpr int kBatches = 15;
constexpr double kBatchSeconds = 0.05;

// Keeps the result for timeBatch() instead of printing it. The accumulated time covers all
// iterations: 0.05 s over 1000 iterations is 50 microseconds a call.
struct LastRun : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        const Run& run = runs.at(0);
        secondsPerCall = run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    double secondsPerCall = 0;
};

double timeBatch(const Work& work) {
    const auto repeat = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns it.
    benchmark::RegisterBenchmark("batch", repeat)->MinTime(kBatchSeconds)->UseRealTime();
    LastRun last;
    benchmark::RunSpecifiedBenchmarks(&last);
    // The registered lambda refers to `work`, which belongs to the caller, and the next batch must
    // run nothing but its own benchmark.
    benchmark::ClearRegisteredBenchmarks();
    return last.secondsPerCall;
}

// The clock of a process adds up the time of all its threads.
double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read the processor time of a program");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double megabytesIn(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    // Reads word by word, so `field` must include the colon. The number after it is in kibibytes:
    // 2000 becomes 2.048 megabytes.
    for (std::string word; status >> word;)
        if (word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
    throw std::runtime_error("cannot read the memory of a program");
}

}  // namespace

double median(Samples samples) {
    std::ranges::sort(samples);
    // The middle one of an odd count, the upper of the middle two of an even count. Without
    // samples, at() throws.
    return samples.at(samples.size() / 2);
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double secondsFor(const Work& work) {
    const double start = steadySeconds();
    work();
    return steadySeconds() - start;
}

Pair mediansInTurn(int rounds, const std::function<double()>& subject,
                   const std::function<double()>& floor) {
    Samples subjects;
    Samples floors;
    for (int round = 0; round < rounds; ++round) {
        subjects.push_back(subject());
        floors.push_back(floor());
    }
    return {median(subjects), median(floors)};
}

Pair secondsPerCall(const Work& subject, const Work& floor) {
    return mediansInTurn(
        kBatches, [&] { return timeBatch(subject); }, [&] { return timeBatch(floor); });
}

// 0.5 s of processor time within 2 s gives 0.25. Several busy threads can bring it above 1.
double coreShareDuring(pid_t process, const Work& work) {
    const double before = processorSeconds(process);
    const double seconds = secondsFor(work);
    return (processorSeconds(process) - before) / seconds;
}

double residentMegabytes(pid_t process) {
    return megabytesIn(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    return megabytesIn(process, "VmHWM:");
}

}  // namespace bench
