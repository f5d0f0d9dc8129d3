#pragma once

#include "app/RecordFields.h"

/// A town of a world.
struct DBTTown {
    /// Its position in the world's list, from 1. Town 1 is the home town.
    int id = 0;
    /// The cell it stands on.
    int no = 0;
    int lv = 0;
    int pt = 0;

    RECORD_FIELDS(id, no, lv, pt)

    DBTTown() = default;
    DBTTown(int townId, int mapNo) : id(townId), no(mapNo), lv(1) {}
    bool operator==(const DBTTown&) const = default;

    /// The points it needs to leave its level; 0 when the level is unknown.
    int GetNextPoint() const;
};
