#pragma once

#include <string>
#include <string_view>

namespace server {

/// The environment variable in which servers and games are given the password.
inline constexpr const char* kPasswordVariable = "TAVICARD_SCORE_PASSWORD";

/// Sixteen characters that nobody can guess, for a server that only its own process talks to.
std::string randomPassword();

/// The time it takes tells neither how much of `given` is right nor how long `expected` is.
bool passwordMatches(std::string_view given, std::string_view expected);

}  // namespace server
