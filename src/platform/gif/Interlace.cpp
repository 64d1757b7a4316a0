/*
 * Converts between shown and stored rows by walking the four passes and counting the rows that
 * each stores.
 */
#include "platform/gif/Interlace.h"

#include <array>

namespace tavicard {
namespace {

struct Pass {
    int firstRow;
    int step;

    // Rounds up, and gives 0 when the image is too low to reach `firstRow`.
    int rowCount(int height) const { return (height - firstRow + step - 1) / step; }
};

constexpr std::array<Pass, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

}  // namespace

int interlace_line(int height, int displayRow) {
    int rowsBefore = 0;
    for (const Pass& pass : kPasses) {
        // At height 10 the first two passes store 2 + 1 rows, so row 6, in the third, is stored at
        // 3 + 6 / 4 = 4.
        if (displayRow % pass.step == pass.firstRow) return rowsBefore + displayRow / pass.step;
        rowsBefore += pass.rowCount(height);
    }
    return -1;
}

int inv_interlace_line(int height, int storedRow) {
    for (const Pass& pass : kPasses) {
        if (storedRow < pass.rowCount(height)) return pass.firstRow + storedRow * pass.step;
        storedRow -= pass.rowCount(height);
    }
    return -1;
}

}  // namespace tavicard
