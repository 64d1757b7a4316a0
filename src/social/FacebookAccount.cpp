/*
 * Builds the picture URL of a social account and copies the signed-in account's id and that URL
 * into the session's player. The id is encoded on the way, so whatever it holds stays one path
 * segment.
 */
#include "social/FacebookAccount.h"

#include <fmt/core.h>

#include "bridge/PaymentManager.h"
#include "platform/Endpoints.h"
#include "state/Session.h"

namespace tavicard {

namespace {

// Without the dot, because ".." would climb the path.
constexpr std::string_view kSafeInPath =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_~";

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isSafe = kSafeInPath.find(c) != std::string_view::npos;
        // A byte above 0x7F may be a negative char. The mask brings it back to 0 to 255, so 0xC3
        // gives "%C3".
        encoded += isSafe ? std::string(1, c) : fmt::format("%{:02X}", c & 0xFF);
    }
    return encoded;
}

}  // namespace

std::string facebookPictureUrl(std::string_view accountId) {
    return fmt::format("{}/{}/picture?width=160&height=160", Endpoints::getInstance().pictureHost,
                       percentEncoded(accountId));
}

void takeFacebookAccount() {
    Player& user = Session::getInstance().player;
    user.facebook_id = PaymentManager::getInstance().getFacebookId();
    user.picture_url = facebookPictureUrl(user.facebook_id);
}

}  // namespace tavicard
