/*
 * Asks the game rules for the points that a town of this level needs.
 */
#include "data/player/DBTTown.h"

#include "data/IGameRules.h"

int DBTTown::GetNextPoint() const {
    return IGameRules::Get().GetNextTownPoint(lv);
}
