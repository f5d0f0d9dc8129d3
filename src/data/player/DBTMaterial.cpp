/*
 * Adds two derived names to the row's JSON and reads them back into unlocked and state.
 */
#include "data/player/DBTMaterial.h"

#include "app/JsonReader.h"
#include "app/JsonWriter.h"

void DBTMaterial::ReadProperty(std::string_view name, const engine::Value& value) {
    // Other names leave the row unchanged.
    if (name == "IsUnlocked")
        SetIsUnlocked(JsonReader::As<bool>(value));
    else if (name == "stateOwn")
        JsonReader::Read(value, state);
}

void DBTMaterial::WriteProperties(JsonWriter& out) const {
    out.Member("IsUnlocked", IsUnlocked());
    out.Member("stateOwn", stateOwn());
}
