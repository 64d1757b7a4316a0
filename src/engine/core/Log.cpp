#include "engine/core/Log.h"

#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void logLine(std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) currentSink(line);
}

}  // namespace engine
