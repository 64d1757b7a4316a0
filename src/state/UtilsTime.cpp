/*
 * Converts between seconds and text, for dates and for durations. One format string serves parsing
 * and both date writers, which share dateText and differ only in the function that splits the
 * moment into calendar fields. The duration functions work by division and remainder alone.
 */
#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

std::string dateText(std::time_t moment, std::tm* (*split)(const std::time_t*, std::tm*)) {
    std::tm time{};
    // gmtime_r and localtime_r return null when the year does not fit, which gives an empty text.
    if (!split(&moment, &time)) return {};
    char text[32];
    return {text, std::strftime(text, sizeof text, kDateFormat, &time)};
}

}  // namespace

std::int64_t Utils::parseGmtTime(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), kDateFormat, &time);
    // strptime returns null on a mismatch and otherwise where it stopped, so this also rejects
    // trailing characters.
    return end == text.c_str() + text.size() ? timegm(&time) : 0;
}

std::string Utils::stringFromGmtTime(std::int64_t seconds) {
    return dateText(seconds, gmtime_r);
}

std::string Utils::stringFromLocalTime(std::int64_t seconds) {
    return dateText(seconds, localtime_r);
}

std::string Utils::stringFromSecond(double seconds) {
    // A leaderboard row brings its time from the server, so it may be any number.
    const double inHour = std::isfinite(seconds) && seconds > 0 ? std::fmod(seconds, kHour) : 0;
    // 3,725.5 seconds leave 125.5 within the hour, shown as "02:05.50". NaN, infinite and negative
    // times have become 0.
    const int whole = static_cast<int>(inHour);
    // Single precision can round a fraction up to a whole second.
    const int hundredths = std::min(static_cast<int>(static_cast<float>(inHour - whole) * 100), 99);
    return fmt::format("{:02}:{:02}.{:02}", whole / kMinute, whole % kMinute, hundredths);
}

std::string Utils::timeStringFromSeconds(int seconds) {
    // Two digits are a minimum: 360,000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute,
                       seconds % kMinute);
}

int Utils::getCurrentYear() {
    const auto now = static_cast<std::time_t>(engine::now());
    std::tm time{};
    localtime_r(&now, &time);
    return 1900 + time.tm_year;
}

int Utils::getAge(int yearOfBirth) {
    // The bounded subtraction keeps an extreme year of birth from overflowing.
    return substractTwoWithMinMax(getCurrentYear() - 1, yearOfBirth);
}

}  // namespace tavicard
