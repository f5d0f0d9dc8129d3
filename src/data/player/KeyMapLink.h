#pragma once

#include "data/table/RecordKey.h"

/// A pair of cells, the same from either end. Keys a `std::map`, or a hash map with `KeyHash`.
struct KeyMapLink {
    int map1_no = 0;
    int map2_no = 0;

    RECORD_FIELDS(map1_no, map2_no)

    KeyMapLink() = default;
    KeyMapLink(int no1, int no2) : map1_no(no1 < no2 ? no1 : no2), map2_no(no1 < no2 ? no2 : no1) {}
    auto operator<=>(const KeyMapLink&) const = default;
};
