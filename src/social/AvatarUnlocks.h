#pragma once

#include <cstdint>

namespace tavicard {

/// In chips; 0 for a free avatar and for an index that has none.
std::int64_t avatarUnlockPrice(int index);
/// Whether the avatar has a price that the user has not paid.
bool isAvatarLocked(int index);
/// Buys a locked avatar and saves. Answers false, and changes nothing, unless the user has more
/// chips than it costs.
bool unlockAvatar(int index);

}  // namespace tavicard
