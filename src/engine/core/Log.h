#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Diagnostics go nowhere until a sink is set.
void setLogSink(LogSink sink);
void logLine(std::string_view line);

/// The one way out for diagnostics. Safe on any thread.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
