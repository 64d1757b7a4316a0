#pragma once

#include <vector>

#include "catalogue/Fonts.h"
#include "catalogue/Sheet.h"

/// Every picture of the game. A new one is a line in the sheet that its screen loads; no name
/// may be in two sheets.
namespace pictures {

std::vector<Sheet> menuSheets();
std::vector<Sheet> popupSheets();
std::vector<Sheet> optionSheets();
std::vector<Sheet> tableSheets();
std::vector<Sheet> awardSheets();
std::vector<Sheet> avatarSheets();
std::vector<Sheet> allSheets();

/// Pictures that are files of their own.
std::vector<Picture> loosePictures();

/// The strategy chart, which is both a frame and a file.
Painter chartIn(Language language);

}  // namespace pictures
