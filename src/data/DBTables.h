/*
 * Declares the base class through which DBModel and its callers reach the tables. The table types
 * are only named here, and the two sets sit behind pointers, so this header does not pull in the
 * record headers and a change to one record does not recompile every user. A new table needs a
 * forward declaration and an accessor here, a definition in the source file and a member in its
 * set.
 */
#pragma once

#include <memory>

class DBMAreaCache;
class DBMAreaDropCache;
class DBMAreaEnemyCache;
class DBMBiomeCache;
class DBMBuffTimeCache;
class DBMBuildCache;
class DBMBuildAreaCache;
class DBMBuildDropCache;
class DBMBuildMaterialCache;
class DBMCharacterCache;
class DBMCharacterLvCache;
class DBMCraftCache;
class DBMDungeonCache;
class DBMEnchantCache;
class DBMEnemyCache;
class DBMEnemyDropCache;
class DBMEventCache;
class DBMIndustryCache;
class DBMIndustryLvCache;
class DBMIndustryUnlockCache;
class DBMItemCache;
class DBMLoginBonusCache;
class DBMLoginBonusDetailCache;
class DBMLootBoxCache;
class DBMLootBoxDetailCache;
class DBMMaterialCache;
class DBMPlayerLvCache;
class DBMPresentCache;
class DBMPresentDetailCache;
class DBMPurchaseItemCache;
class DBMQuestCache;
class DBMSkillCache;
class DBMTalentCache;
class DBMTimeBonusCache;
class DBMTitleCache;
class DBMTownLvCache;
class DBMWorldCache;
class DBTAdTimeCache;
class DBTAvatarCache;
class DBTBuffTimeCache;
class DBTCharacterCache;
class DBTCharacterStorageCache;
class DBTIndustryCache;
class DBTItemCache;
class DBTLoginBonusCache;
class DBTLootBoxCache;
class DBTMaterialCache;
class DBTPartyCache;
class DBTPresentCache;
class DBTPurchaseCache;
class DBTQuestCache;
class DBTSaveSlotCache;
class DBTTimeBonusCache;
class DBTTitleCache;
class DBTUserCache;
class DBTWorldCache;
class DBTWorldRecordCache;
class DBTWorldScoreCache;
// Incomplete here: code that uses the members of a set has to include MasterTables.h or
// PlayerTables.h.
struct MasterTables;
struct PlayerTables;

/// Owns every table and hands them out by name. Include the header of a record to use its table.
///
/// The table objects live as long as their owner: loading replaces contents only, so references stay valid.
class DBTables {
public:
    // Defined in the source file, where both sets are complete types and can be created.
    DBTables();
    // Not virtual, so an object of a derived class must not be deleted through a DBTables pointer.
    ~DBTables();

    MasterTables& Masters() { return *m_Masters; }
    PlayerTables& Player() { return *m_Player; }
    // The constness of a unique_ptr does not reach what it points to, so this overload has to add
    // it. Const code such as DBModel::PlayerChanges thereby gets a view it cannot change.
    const PlayerTables& Player() const { return *m_Player; }

    // Design data, filled by the master loading in DBModel and not written to the save files.
    DBMLoginBonusCache& dbMLoginBonusCache();
    DBMLoginBonusDetailCache& dbMLoginBonusDetailCache();
    DBMPurchaseItemCache& dbMPurchaseItemCache();
    DBMPresentCache& dbMPresentCache();
    DBMPresentDetailCache& dbMPresentDetailCache();
    DBMQuestCache& dbMQuestCache();
    DBMLootBoxCache& dbMLootBoxCache();
    DBMLootBoxDetailCache& dbMLootBoxDetailCache();
    DBMTimeBonusCache& dbMTimeBonusCache();
    DBMBuffTimeCache& dbMBuffTimeCache();
    DBMIndustryCache& dbMIndustryCache();
    DBMIndustryUnlockCache& dbMIndustryUnlockCache();
    DBMIndustryLvCache& dbMIndustryLvCache();
    DBMMaterialCache& dbMMaterialCache();
    DBMCraftCache& dbMCraftCache();
    DBMEnchantCache& dbMEnchantCache();
    DBMTownLvCache& dbMTownLvCache();
    DBMCharacterCache& dbMCharacterCache();
    DBMCharacterLvCache& dbMCharacterLvCache();
    DBMSkillCache& dbMSkillCache();
    DBMTalentCache& dbMTalentCache();
    DBMWorldCache& dbMWorldCache();
    DBMBiomeCache& dbMBiomeCache();
    DBMAreaCache& dbMAreaCache();
    DBMAreaDropCache& dbMAreaDropCache();
    DBMAreaEnemyCache& dbMAreaEnemyCache();
    DBMEnemyCache& dbMEnemyCache();
    DBMEnemyDropCache& dbMEnemyDropCache();
    DBMEventCache& dbMEventCache();
    DBMDungeonCache& dbMDungeonCache();
    DBMPlayerLvCache& dbMPlayerLvCache();
    DBMTitleCache& dbMTitleCache();
    DBMItemCache& dbMItemCache();
    DBMBuildCache& dbMBuildCache();
    DBMBuildAreaCache& dbMBuildAreaCache();
    DBMBuildMaterialCache& dbMBuildMaterialCache();
    DBMBuildDropCache& dbMBuildDropCache();

    // Player data. DBModel::HasUnsavedChanges compares the tables' change counts with those of the
    // last load or save. Loading replaces contents, so do not keep references to single records
    // across a load.
    DBTUserCache& dbTUserCache();
    DBTPurchaseCache& dbTPurchaseCache();
    DBTPresentCache& dbTPresentCache();
    DBTLoginBonusCache& dbTLoginBonusCache();
    DBTQuestCache& dbTQuestCache();
    DBTLootBoxCache& dbTLootBoxCache();
    DBTTimeBonusCache& dbTTimeBonusCache();
    DBTAdTimeCache& dbTAdTimeCache();
    DBTBuffTimeCache& dbTBuffTimeCache();
    DBTAvatarCache& dbTAvatarCache();
    DBTCharacterCache& dbTCharacterCache();
    DBTCharacterStorageCache& dbTCharacterStorageCache();
    DBTPartyCache& dbTPartyCache();
    DBTTitleCache& dbTTitleCache();
    DBTItemCache& dbTItemCache();
    DBTMaterialCache& dbTMaterialCache();
    DBTWorldScoreCache& dbTWorldScoreCache();
    DBTWorldRecordCache& dbTWorldRecordCache();
    // This table, the industries and the world quests are the three that a slot file holds;
    // loading a slot replaces them together.
    DBTWorldCache& dbTWorldCache();
    DBTIndustryCache& dbTIndustryCache();
    DBTQuestCache& dbTWorldQuestCache();
    DBTSaveSlotCache& dbTSaveSlotCache();

private:
    // The pointers are const, so neither set can be exchanged during the owner's life, and the
    // class can be neither copied nor moved.
    const std::unique_ptr<MasterTables> m_Masters;
    const std::unique_ptr<PlayerTables> m_Player;
};
