/*
 * Stores surplus guards as counts, one row for each pair of character and rarity, not as
 * individuals. Adding raises the count; taking out lowers it and has `JoinCharacter` make a new
 * guard. A count that reaches 0 keeps its row, so a row alone does not mean that a guard is
 * stored.
 */
#include "app/FormatText.h"
#include "app/IListExtensions.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/player/CharacterModel.h"

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

DBTCharacterStorageCache& StorageRows() {
    return DBModel::Instance().dbTCharacterStorageCache();
}

// For error messages: 3 gives "Rare", while a number outside the table, such as 9, is printed as
// it is.
std::string RarityName(int rarity) {
    constexpr std::array names = {"None", "Common", "Uncommon", "Rare", "Epic", "Legendary"};
    return IListExtensions::IsDefinedAt(names, rarity) ? names[rarity] : std::to_string(rarity);
}

} // namespace

std::vector<CharaStorageInfo> CharacterModel::GetStorageCharacters() const {
    // The minus sign puts high rarities first: 5 sorts as -5, ahead of 3 as -3. Equal rarities go
    // by character id.
    const auto rarestFirst = [](const DBTCharacterStorage& row) { return std::tuple(-row.rarity, row.character_id); };
    std::vector<CharaStorageInfo> infos;
    for (const DBTCharacterStorage& row : OrderBy(StorageRows().Records(), rarestFirst)) {
        if (const auto master = GetMasterCharacter(row.character_id); master && row.count > 0)
            infos.push_back({*master, row});
    }
    return infos;
}

void CharacterModel::AddStorageCharacter(int characterId, int rarity) {
    DBTCharacterStorage row = GetPreparedCharacterStorage(characterId, rarity);
    row.count = SaturateAdd(row.count, 1);
    StorageRows().Upsert(row);
}

CharaStatusPtr CharacterModel::TakeOutStorageCharacter(int characterId, int rarity) {
    DBTCharacterStorage row = GetPreparedCharacterStorage(characterId, rarity);
    if (row.count <= 0)
        throw std::runtime_error(
            FormatText("character not exist in storage:{0}({1})", characterId, RarityName(rarity)));
    // Joining comes first: should it fail, the guard is still in the storage.
    CharaStatusPtr status = JoinCharacter(characterId, rarity);
    // `row` is the copy read before the join, so the lower count lasts only once it is written
    // back.
    --row.count;
    StorageRows().Upsert(row);
    return status;
}

std::optional<DBTCharacterStorage> CharacterModel::GetCharacterStorage(int characterId, int rarity) const {
    return StorageRows().Find({characterId, rarity});
}

DBTCharacterStorage CharacterModel::GetPreparedCharacterStorage(int characterId, int rarity) const {
    return GetCharacterStorage(characterId, rarity).value_or(DBTCharacterStorage{characterId, rarity});
}
