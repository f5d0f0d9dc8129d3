/*
 * Instantiates the cache template for each master table and gives access to the tables as a
 * uniform set. The explicit instantiations emit the members defined in the Impl header here, so
 * code that uses a cache need not include that header itself. All() gathers the tables through
 * VisitFields, and Named() searches that list by file name.
 */
#include "data/MasterTables.h"

#include "data/table/CacheMasterImpl.h"

// The arguments must match the base class of the table's cache: a plain int for a single-column
// key, a Key struct for a composite one.
template class CacheMaster<int, DBMArea>;
template class CacheMaster<KeyDBMAreaDrop, DBMAreaDrop>;
template class CacheMaster<KeyDBMAreaEnemy, DBMAreaEnemy>;
template class CacheMaster<KeyDBMBiome, DBMBiome>;
template class CacheMaster<int, DBMBuffTime>;
template class CacheMaster<int, DBMBuild>;
template class CacheMaster<KeyDBMBuildArea, DBMBuildArea>;
template class CacheMaster<KeyDBMBuildDrop, DBMBuildDrop>;
template class CacheMaster<KeyDBMBuildMaterial, DBMBuildMaterial>;
template class CacheMaster<int, DBMCharacter>;
template class CacheMaster<int, DBMCharacterLv>;
template class CacheMaster<KeyDBMCraft, DBMCraft>;
template class CacheMaster<int, DBMDungeon>;
template class CacheMaster<int, DBMEnchant>;
template class CacheMaster<int, DBMEnemy>;
template class CacheMaster<KeyDBMEnemyDrop, DBMEnemyDrop>;
template class CacheMaster<int, DBMEvent>;
template class CacheMaster<int, DBMIndustry>;
template class CacheMaster<int, DBMIndustryLv>;
template class CacheMaster<KeyDBMIndustryUnlock, DBMIndustryUnlock>;
template class CacheMaster<int, DBMItem>;
template class CacheMaster<int, DBMLoginBonus>;
template class CacheMaster<KeyDBMLoginBonusDetail, DBMLoginBonusDetail>;
template class CacheMaster<int, DBMLootBox>;
template class CacheMaster<KeyDBMLootBoxDetail, DBMLootBoxDetail>;
template class CacheMaster<int, DBMMaterial>;
template class CacheMaster<int, DBMPlayerLv>;
template class CacheMaster<int, DBMPresent>;
template class CacheMaster<KeyDBMPresentDetail, DBMPresentDetail>;
template class CacheMaster<int, DBMPurchaseItem>;
template class CacheMaster<int, DBMQuest>;
template class CacheMaster<int, DBMSkill>;
template class CacheMaster<int, DBMTalent>;
template class CacheMaster<int, DBMTimeBonus>;
template class CacheMaster<int, DBMTitle>;
template class CacheMaster<int, DBMTownLv>;
template class CacheMaster<int, DBMWorld>;

// The pointers refer to members of this object, so they must not outlive it. Each `&tables`
// converts to the common base MasterTable.
std::vector<MasterTable*> MasterTables::All() {
    return VisitFields([](auto&... tables) { return std::vector<MasterTable*>{&tables...}; });
}

// Compares whole names in a linear scan, so "dbm_build" does not stop at "dbm_build_area". The
// list is rebuilt on every call.
MasterTable& MasterTables::Named(std::string_view fileName) {
    for (MasterTable* table : All()) {
        if (table->TableFileName() == fileName)
            return *table;
    }
    throw std::runtime_error("there is no table named " + std::string(fileName));
}
