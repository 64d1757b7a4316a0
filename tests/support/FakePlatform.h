#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bridge/PaymentManager.h"

namespace support {

/// A platform that shows nothing and notes what it is asked for: "load 4", "show 10", "hide",
/// "audience 1", "track language=2", "link URL", "share", "rate", "feedback" and so on.
class FakePlatform : public engine::Singleton<FakePlatform> {
public:
    /// Takes the host's place for the rest of this launch.
    static FakePlatform& install();

    /// The requests since the last call.
    std::vector<std::string> takeRequests() { return std::exchange(requests_, {}); }

    /// The user has consented, and the advertising service runs.
    bool ready = false;
    bool inEurope = false;
    std::set<tavicard::BannerType> loaded;

private:
    std::vector<std::string> requests_;
};

}  // namespace support
