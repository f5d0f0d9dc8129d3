/*
 * Writes the advert's kind as an extra JSON property, taken from ad_type.
 */
#include "data/player/DBTAdTime.h"

#include "app/JsonWriter.h"

void DBTAdTime::WriteProperties(JsonWriter& out) const {
    out.Member("adType", adType());
}
