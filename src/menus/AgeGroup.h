#pragma once

#include <optional>

#include "bridge/PlatformTypes.h"

namespace tavicard {

/// None for a child who is too young to play.
std::optional<Audience> audienceOf(int yearOfBirth);

/// Tells the platform which age group to choose advertisements for, if the user is in one.
void setAudienceType();

}  // namespace tavicard
