#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/Settings.h"

namespace tavicard {

/// Stateless functions that every screen shares. None of them fails, whatever it is given.
class Utils {
public:
    Utils() = delete;

    // Money text (UtilsMoney.cpp)

    /// "$1,234,567"; with `shorten`, "$1,234K" from `threshold` on.
    static std::string convertToDollar(std::int64_t amount, bool shorten = false,
                                       std::int64_t threshold = 1'000'000);
    /// "+$1,234,567"; zero has a plus too.
    static std::string convertToSignedDollar(std::int64_t amount, bool shorten = false);
    /// "$9999", then "$10.00K" and "$1.23M".
    static std::string convertToShortDollar(std::int64_t amount);
    static std::string convertToSignedShortDollar(std::int64_t amount);
    /// "9999", then "10.0K" or, in Chinese, "1.0万": no dollar sign and one decimal.
    static std::string convertToShortDollar(
        std::int64_t amount, bool withPlus,
        Settings::Language language = Settings::Language::English);
    /// "$999,999,999", then "$1.0000000B" or, in Chinese, "$10.0000000亿".
    static std::string convertToLongDollar(
        std::int64_t amount, bool withPlus,
        Settings::Language language = Settings::Language::English);
    /// "-1,234,567".
    static std::string addCommas(std::int64_t amount);

    // Chip arithmetic (UtilsChips.cpp)

    /// These stop at plus or minus 2,000,000,000.
    static int sumTwoWithMinMax(int a, int b);
    static int substractTwoWithMinMax(int a, int b);
    static int timeTwoWithMinMax(int a, int b);
    static int timeTwoFloatWithMinMax(int a, float factor);
    static int intFromInt64(std::int64_t value);

    /// These stop at plus or minus 4 x 10^18. A product first lowers its factors to 4 x 10^16.
    static std::int64_t sumTwo64WithMinMax(std::int64_t a, std::int64_t b);
    static std::int64_t substractTwo64WithMinMax(std::int64_t a, std::int64_t b);
    static std::int64_t timeTwo64WithMinMax(std::int64_t a, std::int64_t b);
    /// Works in single precision, so it is exact only below 2^24.
    static std::int64_t timeTwo64FloatWithMinMax(std::int64_t a, float factor);

    // Time (UtilsTime.cpp)

    /// Seconds since 1970 of a UTC time such as "2024-03-05 17:04:09"; 0 for any other text.
    static std::int64_t parseGmtTime(const std::string& text);
    static std::string stringFromGmtTime(std::int64_t seconds);
    /// The same form in the player's time zone. Both are empty for a time beyond the calendar.
    static std::string stringFromLocalTime(std::int64_t seconds);
    /// Minutes, seconds and hundredths, as in "02:05.50". Whole hours are dropped.
    static std::string stringFromSecond(double seconds);
    /// Hours, minutes and seconds, as in "01:02:05".
    static std::string timeStringFromSeconds(int seconds);
    static int getCurrentYear();
    /// Assumes that this year's birthday is still to come.
    static int getAge(int yearOfBirth);

    // Text cipher (UtilsCipher.cpp)

    /// Both give back `text` itself when they can make nothing of it.
    static std::string encrypt(const std::string& text);
    static std::string decrypt(const std::string& text);

    // Assets and files

    /// The name of a picture that carries text, in that language.
    static std::string translate(std::string_view name, Settings::Language language);
    /// The name of a spoken line, in that voice.
    static std::string translateVoiceOver(std::string_view name, Settings::VoiceOver voiceOver);
    /// One font covers every language, in one weight.
    static std::string getFont(Settings::Language language, bool bold);
    /// The folder of downloaded pictures. Ends in a slash.
    static std::string imagePath();
    static bool isFileExist(const std::string& path);

    // Texts

    /// Digits and letters of both cases.
    static std::string randomString(int length);
    /// The number that `text` starts with, or 0.
    static std::int64_t int64FromString(const std::string& text);
    /// At most `count` UTF-8 characters from character `start` on; empty for a malformed text.
    static std::string trimStringToSize(std::string_view text, std::size_t start,
                                        std::size_t count);

    // Screen shape, by the visible height over the visible width

    /// Below 1.6, so a 2:3 screen counts too.
    static bool is4To3();
    /// Below 1.5.
    static bool smallerThan3To2();
    /// Above 1.8.
    static bool heightToWidthGreaterThan2();
};

}  // namespace tavicard
