/*
 * Writes whether the industry is contracted, derived from its stored state.
 */
#include "data/player/DBTIndustry.h"

#include "app/JsonWriter.h"

void DBTIndustry::WriteProperties(JsonWriter& out) const {
    out.Member("IsContracted", IsContracted());
}
