/*
 * Lists the filled talents and carries life_state through JSON under a second name.
 */
#include "data/player/DBTCharacter.h"

#include "app/JsonReader.h"
#include "app/JsonWriter.h"

std::vector<int> DBTCharacter::GetTalentIds() const {
    std::vector<int> ids{talent1_id, talent2_id, talent3_id, talent4_id, talent5_id};
    // The slot order is kept, but an index no longer tells the slot: 5, 0, 7 becomes 5, 7.
    std::erase_if(ids, [](int id) { return id <= 0; });
    return ids;
}

void DBTCharacter::ReadProperty(std::string_view name, const engine::Value& value) {
    if (name == "lifeState")
        JsonReader::Read(value, life_state);
}

void DBTCharacter::WriteProperties(JsonWriter& out) const {
    out.Member("lifeState", lifeState());
}
