/*
 * Writes the derived battle-limit flag, which is true from the third battle on.
 */
#include "data/player/DBTBoss.h"

#include "app/JsonWriter.h"

void DBTBoss::WriteProperties(JsonWriter& out) const {
    out.Member("IsBattleLimit", IsBattleLimit());
}
