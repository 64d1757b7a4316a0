#pragma once

#include <iosfwd>

#include "drive/Driver.h"

namespace drive {

/// Carries out one command a line and answers each with one line of JSON, until "quit" or the end
/// of the input. The commands are described in docs/driver.md.
void serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace drive
