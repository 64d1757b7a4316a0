#pragma once

namespace tavicard {

/// Where an interlaced GIF image stores the row that it shows at `displayRow`.
int interlace_line(int height, int displayRow);
/// Where an interlaced GIF image shows the row that it stores at `storedRow`.
int inv_interlace_line(int height, int storedRow);

}  // namespace tavicard
