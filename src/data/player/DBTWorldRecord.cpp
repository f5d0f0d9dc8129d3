/*
 * Condenses a live world into its summary and adds derived figures when the summary is written.
 * Creation sets the key once and leaves the rest to `SetParamFromWorld`, which can later refresh
 * the same record.
 */
#include "data/player/DBTWorldRecord.h"

#include "app/JsonWriter.h"
#include "data/player/DBTWorld.h"

DBTWorldRecord DBTWorldRecord::CreateByWorld(const DBTWorld& world) {
    DBTWorldRecord record{.world_uid = world.world_uid};
    record.SetParamFromWorld(world);
    return record;
}

void DBTWorldRecord::SetParamFromWorld(const DBTWorld& world) {
    world_id = world.world_id;
    seed = world.seed;
    pass_time = world.pass_time;
    people = world.people;
}

int DBTWorldRecord::UnlockAreaPercent() const {
    return DBTWorld::UnlockPercent(area_unlocks, area_count);
}

void DBTWorldRecord::WriteProperties(JsonWriter& out) const {
    // Both values are worked out at each write and are not among the record's stored fields.
    out.Member("UnlockAreaPercent", UnlockAreaPercent());
    out.Member("IsFinished", IsFinished());
}
