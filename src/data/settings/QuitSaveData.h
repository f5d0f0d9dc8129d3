/*
 * Records a journey's position together with the format version and the world it belongs to, so
 * that `IsValidData` can refuse a save that does not fit.
 */
#pragma once

#include "data/player/DBTWorld.h"

struct DataIDCount {
    int id = 0;
    int count = 0;

    RECORD_FIELDS(id, count)
};

/// Where a journey stood when the game was left.
struct QuitSaveData {
    // Compared for equality, so a change here makes earlier saves invalid.
    static constexpr const char* Version = "1.0.0";

    std::string version;
    int world_uid = 0;
    int world_seed = 0;
    std::vector<int> path;
    int map_now = 0;
    int map_next = 0;
    float path_rate = 0;
    int last_town = 0;
    std::vector<DataIDCount> stack;
    int weatherType = 0;

    RECORD_FIELDS(version, world_uid, world_seed, path, map_now, map_next, path_rate, last_town, stack, weatherType)

    bool IsValidData(const DBTWorld& world) const {
        // The seed must match as well as the uid. A default-constructed save has an empty version
        // and fails.
        return version == Version && world_uid == world.world_uid && world_seed == world.seed;
    }
};
