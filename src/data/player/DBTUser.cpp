/*
 * Writes the gem total and whether the local token is still empty.
 */
#include "data/player/DBTUser.h"

#include "app/JsonWriter.h"

void DBTUser::WriteProperties(JsonWriter& out) const {
    out.Member("TotalGems", TotalGems());
    out.Member("IsNeedIdCheck", IsNeedIdCheck());
}
