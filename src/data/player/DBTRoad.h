#pragma once

#include "app/RecordFields.h"

/// A road between two neighbouring cells, the smaller map number first.
struct DBTRoad {
    int id = 0;
    int map1_no = 0;
    int map2_no = 0;

    RECORD_FIELDS(id, map1_no, map2_no)

    bool operator==(const DBTRoad&) const = default;
};
