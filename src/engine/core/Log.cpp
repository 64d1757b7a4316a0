#include "engine/core/Log.h"

#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
// Never destroyed: an abandoned thread may still log while the program ends.
union Undying {
    Undying() : sink(nullptr) {}
    ~Undying() {}
    LogSink sink;
} current;

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    current.sink = std::move(sink);
}

void logLine(std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (current.sink) current.sink(line);
}

}  // namespace engine
