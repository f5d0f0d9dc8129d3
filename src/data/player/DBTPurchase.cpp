/*
 * Writes whether the product was purchased, derived from purchase_stat.
 */
#include "data/player/DBTPurchase.h"

#include "app/JsonWriter.h"

void DBTPurchase::WriteProperties(JsonWriter& out) const {
    out.Member("IsPurchesed", IsPurchesed());
}
