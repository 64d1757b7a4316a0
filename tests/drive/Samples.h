#pragma once

#include "server/ScoreStore.h"
#include "widgets/EngineNames.h"

// Content for the widgets that have no owner in the game to fill them.
namespace drive {

std::shared_ptr<engine::Node> sampleQuestion();
std::shared_ptr<engine::Node> sampleSeat();
/// Shares its picture from the data folder, whatever other folders this machine has.
std::shared_ptr<engine::Node> sampleRecordBoard();
std::shared_ptr<engine::Node> sampleShopWithFreeRow();

/// Each of these two leaves alone what is there already.
void supplyLastScore();
void supplyRecords(server::ScoreStore& store);

}  // namespace drive
