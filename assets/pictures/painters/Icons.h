/*
 * Keeps the pictograms as short path strings that are turned into shapes only when they are
 * painted, so one icon serves at different sizes. An icon may have a filled figure, a drawn one or
 * both, and `paintIcon` gives them the same paint. Coordinates lie on a grid about 24 units wide
 * with its middle at 12, 12 and y running downwards. The views point into string literals, which
 * last as long as the program, so icons can be copied freely into painters.
 */
#pragma once

#include <array>
#include <string_view>

#include "draw/Canvas.h"

namespace pictures {

/// A pictogram of one colour, as two figures (see `figure`): one filled, one drawn with a pen.
struct Icon {
    // `option` makes room for an icon only if this figure is not empty.
    std::string_view solid;
    std::string_view drawn;
    // Pen width in grid units, not pixels: an icon painted twice as large gets a line twice as
    // thick.
    double pen = 2.2;
};

// `size` measures the whole grid, so an icon that leaves part of it empty looks smaller than its
// neighbours.
void paintIcon(Canvas& canvas, const Icon& icon, Point centre, double size, Paint paint);

namespace icons {

inline constexpr Icon kSpade{
    "M12 .5 C9 5.5 2 9 2 14.2 C2 19.2 8.2 20.6 11 16.8 C10.8 19.8 9.8 22 8 23.5 L16 23.5 "
    "C14.2 22 13.2 19.8 13 16.8 C15.8 20.6 22 19.2 22 14.2 C22 9 15 5.5 12 .5 Z"};
inline constexpr Icon kHeart{
    "M12 23 C9 17.5 1.2 13.5 1.2 7.4 C1.2 .8 10 -.4 12 6 C14 -.4 22.8 .8 22.8 7.4 "
    "C22.8 13.5 15 17.5 12 23 Z"};
inline constexpr Icon kClub{
    "O12 6 5.3 O6 14.2 5.3 O18 14.2 5.3 O12 12.6 3 M13 14 C13 19 14 22 16 23.5 L8 23.5 "
    "C10 22 11 19 11 14 Z"};
inline constexpr Icon kDiamond{
    "M12 0 C14.6 4.4 17.6 8.4 21.2 12 C17.6 15.6 14.6 19.6 12 24 C9.4 19.6 6.4 15.6 2.8 12 "
    "C6.4 8.4 9.4 4.4 12 0 Z"};
/// In the order in which the cards are numbered.
inline constexpr std::array kSuits{kSpade, kHeart, kClub, kDiamond};

// `kBack` is this arrow with every x replaced by 24 - x, so a change here belongs there too.
// `kPull` and `kPush` mirror each other in the same way.
inline constexpr Icon kNext{"", "M4 12 L20 12 M13 5 L20 12 13 19", 3.4};
inline constexpr Icon kBack{"", "M20 12 L4 12 M11 5 L4 12 11 19", 3.4};
inline constexpr Icon kTick{"", "M3.5 13 L9.5 19 20.5 6", 3.8};
inline constexpr Icon kCross{"", "M5 5 L19 19 M19 5 L5 19", 3.8};
inline constexpr Icon kPlus{"", "M12 4 L12 20 M4 12 L20 12", 3.8};
inline constexpr Icon kMinus{"", "M4 12 L20 12", 3.8};
inline constexpr Icon kMore{"O3.8 12 2.8 O12 12 2.8 O20.2 12 2.8"};
inline constexpr Icon kPull{"", "M15.5 4 L7.5 12 15.5 20", 3.4};
inline constexpr Icon kPush{"", "M8.5 4 L16.5 12 8.5 20", 3.4};
inline constexpr Icon kInfo{
    "O12 3.8 2.7 M7.5 8.5 L14.3 8.5 14.3 19.5 17 19.5 17 22.5 7.3 22.5 7.3 19.5 10 19.5 10 11.5 "
    "7.5 11.5 Z"};
inline constexpr Icon kExit{"", "M11 3 L3 3 3 21 11 21 M9.5 12 L22 12 M17 7 L22 12 17 17", 2.6};
// The arc sweeps 300 degrees and ends just inside the slanted side of the arrowhead, so the two
// join without a gap.
inline constexpr Icon kRestart{"M22.5 2.5 L22.5 11 14 11 Z", "A11.5 12 8.6 115 415", 2.9};
inline constexpr Icon kClock{"", "O12 12 10 M12 6.5 L12 12 16 14.5", 2.4};
inline constexpr Icon kPerson{"O12 6.8 5.2 M2.5 22.5 C2.5 11 21.5 11 21.5 22.5 Z"};
// With a pen of 4, the two circles merge into one ring from radius 4 to 8.8. The teeth start at
// about 8, inside the ring, and so are attached to it.
inline constexpr Icon kGear{
    "",
    "O12 12 6 O12 12 6.8 M12 2.2 L12 4 M12 20 L12 21.8 M2.2 12 L4 12 M20 12 L21.8 12 "
    "M5.1 5.1 L6.3 6.3 M17.7 17.7 L18.9 18.9 M18.9 5.1 L17.7 6.3 M6.3 17.7 L5.1 18.9",
    4};
inline constexpr Icon kCup{
    "M5.5 1.5 L18.5 1.5 18.5 8 C18.5 12 16 14.4 13.4 15 L13.4 18.6 17.2 20 17.2 22.8 6.8 22.8 "
    "6.8 20 10.6 18.6 10.6 15 C8 14.4 5.5 12 5.5 8 Z",
    "M5 4.2 L1.8 4.2 C1.6 9 3.6 11 6.6 11.6 M19 4.2 L22.2 4.2 C22.4 9 20.4 11 17.4 11.6", 1.7};
inline constexpr Icon kCart{"M5.4 5.5 L23 5.5 20.4 13.8 7.2 14.4 Z O9 21 2 O18.4 21 2",
                            "M1 2.8 L4.4 2.8 7.6 17 20 17", 2};
inline constexpr Icon kVideo{
    "M9.2 7.6 L16.8 12 9.2 16.4 Z",
    "M4.5 3.8 L19.5 3.8 C21.5 3.8 22.8 5 22.8 7 L22.8 17 C22.8 19 21.5 20.2 19.5 20.2 L4.5 20.2 "
    "C2.5 20.2 1.2 19 1.2 17 L1.2 7 C1.2 5 2.5 3.8 4.5 3.8 Z"};
inline constexpr Icon kShare{"O17.5 4.6 3.8 O4.8 12 3.8 O17.5 19.4 3.8",
                             "M17.5 4.6 L4.8 12 17.5 19.4"};
// Each half is the other turned by 180 degrees about 12, 12, so they must be changed together.
inline constexpr Icon kLink{
    "",
    "M11.4 6.2 L13.9 3.7 A17.1 6.9 4.5 315 495 M20.3 10.1 L17.8 12.6 M12.6 17.8 L10.1 20.3 "
    "A6.9 17.1 4.5 135 315 M3.7 13.9 L6.2 11.4 M8.6 15.4 L15.4 8.6",
    2.6};
inline constexpr Icon kShield{
    "", "M12 1.5 L21 5 C21 14 18.5 19.5 12 22.8 C5.5 19.5 3 14 3 5 Z M8 11.8 L11 14.8 16.2 8.8"};
// An arc is given by centre, radius and two angles, clockwise from the top. This one runs from
// 270, the left, over the top to 450, the right, so it meets the straight legs at 7.5 and 16.5.
inline constexpr Icon kLock{"M4 10.5 L20 10.5 20 22 4 22 Z",
                            "M7.5 10 L7.5 7.2 A12 7.2 4.5 270 450 M16.5 7.2 L16.5 10", 2.6};
inline constexpr Icon kStar{
    "M12 .8 L15.2 8.3 23.4 9 17.2 14.4 19 22.4 12 18.2 5 22.4 6.8 14.4 .6 9 8.8 8.3 Z"};
inline constexpr Icon kCrown{"M1 6 L7.4 11.5 12 3 16.6 11.5 23 6 20.4 20 3.6 20 Z"};
// The gaps left between the lid and the two boxes form the ribbon.
inline constexpr Icon kGift{
    "M2 8 L22 8 22 12 2 12 Z M3.5 13.4 L11 13.4 11 22.5 3.5 22.5 Z "
    "M13 13.4 L20.5 13.4 20.5 22.5 13 22.5 Z",
    "M12 7.5 C9 -1 2 5 9 7.5 M12 7.5 C15 -1 22 5 15 7.5", 1.8};
inline constexpr Icon kLetter{"", "M2 5 L22 5 22 19.5 2 19.5 Z M2 5.5 L12 13.5 22 5.5"};
inline constexpr Icon kTicket{
    "M1 5 L23 5 23 9.5 C20 9.5 20 14.5 23 14.5 L23 19 1 19 1 14.5 C4 14.5 4 9.5 1 9.5 Z"};
inline constexpr Icon kCards{"M11.4 2.2 L23 4.8 19.2 22 7.6 19.4 Z", "M8.2 3.6 L1.4 5.4 5.2 20.6",
                             1.9};
inline constexpr Icon kDeck{"M12 2 L23 7.2 12 12.4 1 7.2 Z",
                            "M2 11 L12 15.6 22 11 M2 14.2 L12 18.8 22 14.2 M2 17.4 L12 22 22 17.4",
                            1.6};
// The top card of `kDeck`, moved down by 3.4, with one layer beneath it in place of three.
inline constexpr Icon kHalfDeck{"M12 5.4 L23 10.6 12 15.8 1 10.6 Z", "M2 14.4 L12 19 22 14.4", 1.6};
inline constexpr Icon kSliders{"O8 5 2.9 O16.5 12 2.9 O10 19 2.9",
                               "M2 5 L22 5 M2 12 L22 12 M2 19 L22 19", 1.8};

}  // namespace icons
}  // namespace pictures
