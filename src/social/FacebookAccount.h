#pragma once

#include <string>
#include <string_view>

namespace tavicard {

/// Where the social network keeps that account's picture.
std::string facebookPictureUrl(std::string_view accountId);
/// Gives the user the id and the picture URL of the account that has signed in. Does not save.
void takeFacebookAccount();

}  // namespace tavicard
