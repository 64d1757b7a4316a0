/*
 * Holds the fonts, colours, sizes and message style that widgets share, as inline constants with
 * one definition across the program.
 */
#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

inline constexpr const char* kTextFont = "fonts/SourceHanSans-Normal.otf";
inline constexpr const char* kBoldFont = "fonts/SourceHanSans-Bold.otf";
inline constexpr const char* kSerifFont = "fonts/TheSerif Plain.ttf";
inline constexpr const char* kDisplayFont = "fonts/TheSerif-ExtraBold Plain.ttf";
inline constexpr const char* kRankFont = "fonts/rank.fnt";

inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kPaleYellow{246, 255, 146};
inline constexpr Color kGreen{2, 253, 6};

inline constexpr Size kRoundButton{82, 82};
// Widget::addDivider takes its length and its place from this size, so a change here moves the
// line along with the row's lower edge.
inline constexpr Size kListRow{550, 110};

/// The long text in the middle of a panel.
inline constexpr LabelStyle kMessageStyle{.font = kTextFont, .size = 40, .box = {539, 776}};

}  // namespace tavicard
