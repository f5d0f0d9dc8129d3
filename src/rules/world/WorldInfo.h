#pragma once

#include "data/master/DBMWorld.h"
#include "data/player/DBTWorld.h"

/// A snapshot of a world with its master.
struct WorldInfo {
    DBTWorld t_world;
    DBMWorld m_world;
};
