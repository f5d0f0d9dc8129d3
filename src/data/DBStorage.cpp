/*
 * Turns the player tables into the JSON of the database and slot files, and back. Decoding fills
 * separate tables, checks them and moves them into place as its last step, so an error on the way
 * leaves the caller's tables as they were. The database also carries key counters, which a slot
 * does not.
 */
#include "data/DBStorage.h"

#include "app/JsonParser.h"
#include "data/DBModel.h"
#include "data/PlayerTables.h"

#include <algorithm>

namespace {

/// The members that stand before the tables in the database.
struct DBLocalStorage {
    int version = 0;
    int64_t inc_t_character = 0;
    int inc_t_world = 0;

    RECORD_FIELDS(version, inc_t_character, inc_t_world)
};

// Adds one Base64 member per table after the inherited fields. It holds the tables by reference,
// so they must outlive the writer.
struct DatabaseWriter : DBLocalStorage {
    const PlayerTables& tables;

    void WriteProperties(JsonWriter& out) const {
        ForEachField(tables, [&out](std::string_view name, const auto& table) {
            out.Member(name, Base64Bytes{table.Export()});
        });
    }
};

struct DBSaveSlotStorage {
    int version = 0;
    std::optional<Base64Bytes> t_world;
    std::optional<Base64Bytes> t_industry;
    std::optional<Base64Bytes> t_world_quest;

    RECORD_FIELDS(version, t_world, t_industry, t_world_quest)
};

template <class Table>
void LoadTable(Table& table, const std::optional<Base64Bytes>& member) {
    // What an absent member means depends on the table passed in: DecodeDatabase passes a copy of
    // the present one, DecodeSlot an empty one.
    if (member)
        table.Load(member->bytes);
}

void CheckVersion(int version) {
    // Only an exact match passes; older and newer saves are refused alike.
    if (version != DBModel::DBVersion)
        throw std::runtime_error("the save is of another version");
}

void CheckWorlds(const DBTWorldCache& table) {
    // The count is needed because all_of is true for an empty table.
    if (table.RecordCount() == 0 || !std::ranges::all_of(table.Records(), &DBTWorld::IsIntact))
        throw std::runtime_error("the save has no intact world");
}

} // namespace

std::string DBStorage::EncodeDatabase(const PlayerTables& tables) {
    return JsonParser::Encode(
        DatabaseWriter{{DBModel::DBVersion, tables.t_character.NowKey(), tables.t_world.NowKey()}, tables});
}

void DBStorage::DecodeDatabase(std::string_view json, PlayerTables& tables) {
    const engine::Value members = JsonReader::Parse(json);
    const auto storage = JsonReader::As<DBLocalStorage>(members);
    CheckVersion(storage.version);

    // A copy rather than fresh tables, so that those the text lacks keep their contents.
    PlayerTables staged = tables;
    ForEachField(staged, [&members](std::string_view name, auto& table) {
        LoadTable(table, JsonReader::As<std::optional<Base64Bytes>>(members[name]));
    });
    if (staged.t_user.RecordCount() == 0)
        throw std::runtime_error("the save has no player");
    CheckWorlds(staged.t_world);

    // The counters are restored before the recorded worlds are reserved, so that the saved value
    // cannot undo a reservation.
    staged.t_character.RestoreKey(storage.inc_t_character);
    staged.t_world.RestoreKey(storage.inc_t_world);
    // The other slots' worlds are known here by their records alone.
    for (const DBTWorldRecord& record : staged.t_world_record.Records())
        staged.t_world.ReserveKey(record.world_uid);

    tables = std::move(staged);
}

std::string DBStorage::EncodeSlot(const PlayerTables& tables) {
    return JsonParser::Encode(DBSaveSlotStorage{DBModel::DBVersion, Base64Bytes{tables.t_world.Export()},
                                                Base64Bytes{tables.t_industry.Export()},
                                                Base64Bytes{tables.t_world_quest.Export()}});
}

void DBStorage::DecodeSlot(std::string_view json, PlayerTables& tables) {
    const auto storage = JsonParser::Decode<DBSaveSlotStorage>(json);
    CheckVersion(storage.version);

    DBTWorldCache worlds;
    DBTIndustryCache industries;
    DBTQuestCache quests;
    LoadTable(worlds, storage.t_world);
    LoadTable(industries, storage.t_industry);
    LoadTable(quests, storage.t_world_quest);
    // A slot without t_world fails here, since its table is still empty.
    CheckWorlds(worlds);
    // The counter numbers the worlds of all slots, so it is the database's and stays.
    worlds.ReserveKey(tables.t_world.NowKey());

    tables.t_world = std::move(worlds);
    tables.t_industry = std::move(industries);
    tables.t_world_quest = std::move(quests);
}
