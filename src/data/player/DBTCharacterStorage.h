#pragma once

#include "data/table/CacheTable.h"

struct KeyDBTCharacterStorage {
    int character_id = 0;
    int rarity = 0;

    RECORD_FIELDS(character_id, rarity)
    bool operator==(const KeyDBTCharacterStorage&) const = default;
};

/// Guards of one kind and rarity that wait in storage. A row stays when its count falls to 0.
struct DBTCharacterStorage {
    int character_id = 0;
    int rarity = 0;
    int count = 0;

    RECORD_FIELDS(character_id, rarity, count)
    RECORD_KEY(KeyDBTCharacterStorage, character_id, rarity)
};

class DBTCharacterStorageCache : public CacheTable<KeyDBTCharacterStorage, DBTCharacterStorage> {
public:
    DBTCharacterStorageCache() : CacheTable("dbt_character_storage") {}
};
