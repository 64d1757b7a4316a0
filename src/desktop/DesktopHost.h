#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// Opens a web address, and answers whether it could.
using Browser = std::function<bool(const std::string& url)>;

/// Answers the game's requests in place of a phone's Java side, for as long as it is in the
/// director's overlay. A request that it leaves empty, such as analytics, goes nowhere.
class DesktopHost : public Node {
public:
    /// Without a browser no link is available.
    explicit DesktopHost(Browser browser);

private:
    void declineWhatNeedsAPhone();
    void openLink(const std::string& url) const;

    Browser browser_;
};

}  // namespace tavicard
