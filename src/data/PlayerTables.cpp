/*
 * Instantiates the cache template for the saved-state tables, emitting here the members that the
 * Impl header defines. One line serves every field of the same cache type, so DBTQuest appears
 * once although PlayerTables has two fields of it.
 */
#include "data/PlayerTables.h"

#include "data/table/CacheTableImpl.h"

template class CacheTable<int, DBTAdTime>;
template class CacheTable<int, DBTAvatar>;
template class CacheTable<int, DBTBuffTime>;
// Characters use a 64-bit key, unlike the int keys of the other single-column tables.
template class CacheTable<int64_t, DBTCharacter>;
template class CacheTable<KeyDBTCharacterStorage, DBTCharacterStorage>;
template class CacheTable<int, DBTIndustry>;
template class CacheTable<int, DBTItem>;
template class CacheTable<int, DBTLoginBonus>;
template class CacheTable<int, DBTLootBox>;
template class CacheTable<int, DBTMaterial>;
template class CacheTable<KeyDBTParty, DBTParty>;
template class CacheTable<int, DBTPresent>;
template class CacheTable<int, DBTPurchase>;
template class CacheTable<int, DBTQuest>;
template class CacheTable<int, DBTSaveSlot>;
template class CacheTable<int, DBTTimeBonus>;
template class CacheTable<int, DBTTitle>;
template class CacheTable<int, DBTUser>;
template class CacheTable<int, DBTWorld>;
template class CacheTable<int, DBTWorldRecord>;
template class CacheTable<int, DBTWorldScore>;
