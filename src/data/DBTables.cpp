/*
 * Creates the two table sets and gives access to their members. The dbM accessors reach into the
 * master set, which the game's design data fills, and the dbT accessors into the player set, which
 * the save files hold. Each returns a reference to the table itself, so a change made through it
 * is seen by the saving code in DBModel and DBStorage.
 */
#include "data/DBTables.h"

#include "data/MasterTables.h"
#include "data/PlayerTables.h"

// Both sets exist from construction on, so the accessors need no null check, but the tables have
// yet to be loaded.
DBTables::DBTables() : m_Masters(std::make_unique<MasterTables>()), m_Player(std::make_unique<PlayerTables>()) {}

// Defaulted here rather than in the header, because unique_ptr can delete the sets only where
// their types are complete.
DBTables::~DBTables() = default;

// clang-format off
DBMLoginBonusCache& DBTables::dbMLoginBonusCache() { return m_Masters->loginBonus; }
// These accessors do not check whether the design data has been loaded; DBModel::IsLoadMasters
// tells.
DBMLoginBonusDetailCache& DBTables::dbMLoginBonusDetailCache() { return m_Masters->loginBonusDetail; }
DBMPurchaseItemCache& DBTables::dbMPurchaseItemCache() { return m_Masters->purchaseItem; }
DBMPresentCache& DBTables::dbMPresentCache() { return m_Masters->present; }
DBMPresentDetailCache& DBTables::dbMPresentDetailCache() { return m_Masters->presentDetail; }
DBMQuestCache& DBTables::dbMQuestCache() { return m_Masters->quest; }
DBMLootBoxCache& DBTables::dbMLootBoxCache() { return m_Masters->lootBox; }
DBMLootBoxDetailCache& DBTables::dbMLootBoxDetailCache() { return m_Masters->lootBoxDetail; }
DBMTimeBonusCache& DBTables::dbMTimeBonusCache() { return m_Masters->timeBonus; }
DBMBuffTimeCache& DBTables::dbMBuffTimeCache() { return m_Masters->buffTime; }
DBMIndustryCache& DBTables::dbMIndustryCache() { return m_Masters->industry; }
DBMIndustryUnlockCache& DBTables::dbMIndustryUnlockCache() { return m_Masters->industryUnlock; }
DBMIndustryLvCache& DBTables::dbMIndustryLvCache() { return m_Masters->industryLv; }
DBMMaterialCache& DBTables::dbMMaterialCache() { return m_Masters->material; }
DBMCraftCache& DBTables::dbMCraftCache() { return m_Masters->craft; }
DBMEnchantCache& DBTables::dbMEnchantCache() { return m_Masters->enchant; }
DBMTownLvCache& DBTables::dbMTownLvCache() { return m_Masters->townLv; }
DBMCharacterCache& DBTables::dbMCharacterCache() { return m_Masters->character; }
DBMCharacterLvCache& DBTables::dbMCharacterLvCache() { return m_Masters->characterLv; }
DBMSkillCache& DBTables::dbMSkillCache() { return m_Masters->skill; }
DBMTalentCache& DBTables::dbMTalentCache() { return m_Masters->talent; }
// AppModel::StartupDB looks up the first world here and takes the starting gold from its record.
DBMWorldCache& DBTables::dbMWorldCache() { return m_Masters->world; }
DBMBiomeCache& DBTables::dbMBiomeCache() { return m_Masters->biome; }
DBMAreaCache& DBTables::dbMAreaCache() { return m_Masters->area; }
DBMAreaDropCache& DBTables::dbMAreaDropCache() { return m_Masters->areaDrop; }
DBMAreaEnemyCache& DBTables::dbMAreaEnemyCache() { return m_Masters->areaEnemy; }
DBMEnemyCache& DBTables::dbMEnemyCache() { return m_Masters->enemy; }
DBMEnemyDropCache& DBTables::dbMEnemyDropCache() { return m_Masters->enemyDrop; }
DBMEventCache& DBTables::dbMEventCache() { return m_Masters->event; }
DBMDungeonCache& DBTables::dbMDungeonCache() { return m_Masters->dungeon; }
DBMPlayerLvCache& DBTables::dbMPlayerLvCache() { return m_Masters->playerLv; }
DBMTitleCache& DBTables::dbMTitleCache() { return m_Masters->title; }
DBMItemCache& DBTables::dbMItemCache() { return m_Masters->item; }
DBMBuildCache& DBTables::dbMBuildCache() { return m_Masters->build; }
DBMBuildAreaCache& DBTables::dbMBuildAreaCache() { return m_Masters->buildArea; }
DBMBuildMaterialCache& DBTables::dbMBuildMaterialCache() { return m_Masters->buildMaterial; }
DBMBuildDropCache& DBTables::dbMBuildDropCache() { return m_Masters->buildDrop; }

// A database without a record in this table is refused by DBStorage::DecodeDatabase.
DBTUserCache& DBTables::dbTUserCache() { return m_Player->t_user; }
DBTPurchaseCache& DBTables::dbTPurchaseCache() { return m_Player->t_purchase; }
DBTPresentCache& DBTables::dbTPresentCache() { return m_Player->t_present; }
DBTLoginBonusCache& DBTables::dbTLoginBonusCache() { return m_Player->t_login_bonus; }
// Has the same type as dbTWorldQuestCache but is another table: this one belongs to the database
// and stays when a slot is loaded.
DBTQuestCache& DBTables::dbTQuestCache() { return m_Player->t_quest; }
DBTLootBoxCache& DBTables::dbTLootBoxCache() { return m_Player->t_lootbox; }
DBTTimeBonusCache& DBTables::dbTTimeBonusCache() { return m_Player->t_time_bonus; }
DBTAdTimeCache& DBTables::dbTAdTimeCache() { return m_Player->t_ad_time; }
DBTBuffTimeCache& DBTables::dbTBuffTimeCache() { return m_Player->t_buff_time; }
DBTAvatarCache& DBTables::dbTAvatarCache() { return m_Player->t_avatar; }
// Its key counter is saved beside the table and restored after loading.
DBTCharacterCache& DBTables::dbTCharacterCache() { return m_Player->t_character; }
DBTCharacterStorageCache& DBTables::dbTCharacterStorageCache() { return m_Player->t_character_storage; }
DBTPartyCache& DBTables::dbTPartyCache() { return m_Player->t_party; }
DBTTitleCache& DBTables::dbTTitleCache() { return m_Player->t_title; }
DBTItemCache& DBTables::dbTItemCache() { return m_Player->t_item; }
DBTMaterialCache& DBTables::dbTMaterialCache() { return m_Player->t_material; }
DBTWorldScoreCache& DBTables::dbTWorldScoreCache() { return m_Player->t_world_score; }
// On loading the database, the world_uid of each record here is reserved in the world table, so
// that worlds kept in other slots do not lose their numbers to new ones.
DBTWorldRecordCache& DBTables::dbTWorldRecordCache() { return m_Player->t_world_record; }
// Written to the database and to the slot file alike. Either load fails unless there is at least
// one world and all are intact.
DBTWorldCache& DBTables::dbTWorldCache() { return m_Player->t_world; }
// Goes with the world: loading a slot replaces it, or empties it when the slot has no such member.
DBTIndustryCache& DBTables::dbTIndustryCache() { return m_Player->t_industry; }
// The quests of the current world, replaced or emptied with it on loading a slot. Mistaking it for
// dbTQuestCache still compiles, as the types are equal.
DBTQuestCache& DBTables::dbTWorldQuestCache() { return m_Player->t_world_quest; }
// Not part of a slot file, so loading a slot leaves it as it is.
DBTSaveSlotCache& DBTables::dbTSaveSlotCache() { return m_Player->t_save_slot; }
// clang-format on
