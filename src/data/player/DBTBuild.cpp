/*
 * Writes the three pop flags, which follow from material_id and drop_count alone.
 */
#include "data/player/DBTBuild.h"

#include "app/JsonWriter.h"

void DBTBuild::WriteProperties(JsonWriter& out) const {
    out.Member("IsPoppedUp", IsPoppedUp());
    out.Member("IsPopNow", IsPopNow());
    out.Member("IsObtained", IsObtained());
}
