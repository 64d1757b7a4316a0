#pragma once

#include <string>

namespace tavicard {

/// The address of a score server as the client wants it, with a slash at its end. Scores travel
/// with the password, so it must be https, or http to this machine; any other address throws
/// `std::runtime_error` with a line for the player.
std::string checkedServerUrl(const std::string& url);

}  // namespace tavicard
