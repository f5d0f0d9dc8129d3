#pragma once

#include "app/RecordFields.h"

/// A building on a cell, and the material it has ready to collect (its pop).
struct DBTBuild {
    /// The cell it stands on.
    int no = 0;
    int build_id = 0;
    int material_id = 0;
    int drop_count = 0;

    RECORD_FIELDS(no, build_id, material_id, drop_count)

    bool operator==(const DBTBuild&) const = default;

    void ClearPop() { material_id = drop_count = 0; }
    void SetObtainedPop() { drop_count = 0; }
    bool IsPoppedUp() const { return material_id > 0; }
    bool IsPopNow() const { return IsPoppedUp() && drop_count > 0; }
    bool IsObtained() const { return IsPoppedUp() && drop_count <= 0; }

    void WriteProperties(JsonWriter& out) const;
};
