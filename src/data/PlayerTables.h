/*
 * Gathers the player's saved tables in one struct whose member names and order follow the save
 * file. RECORD_FIELDS lists the members again for code that visits them all, so a new table needs
 * both a declaration and an entry there.
 */
#pragma once

#include "data/player/DBTAdTime.h"
#include "data/player/DBTAvatar.h"
#include "data/player/DBTBuffTime.h"
#include "data/player/DBTCharacter.h"
#include "data/player/DBTCharacterStorage.h"
#include "data/player/DBTIndustry.h"
#include "data/player/DBTItem.h"
#include "data/player/DBTLoginBonus.h"
#include "data/player/DBTLootBox.h"
#include "data/player/DBTMaterial.h"
#include "data/player/DBTParty.h"
#include "data/player/DBTPresent.h"
#include "data/player/DBTPurchase.h"
#include "data/player/DBTQuest.h"
#include "data/player/DBTSaveSlot.h"
#include "data/player/DBTTimeBonus.h"
#include "data/player/DBTTitle.h"
#include "data/player/DBTUser.h"
#include "data/player/DBTWorld.h"
#include "data/player/DBTWorldRecord.h"
#include "data/player/DBTWorldScore.h"

/// Every table of saved state, named and ordered as in the save file.
struct PlayerTables {
    // Member names carry meaning here: they are the table names of the save, so renaming one is a
    // change of format.
    DBTUserCache t_user;
    DBTPurchaseCache t_purchase;
    DBTPresentCache t_present;
    DBTLoginBonusCache t_login_bonus;
    DBTQuestCache t_quest;
    DBTLootBoxCache t_lootbox;
    DBTTimeBonusCache t_time_bonus;
    DBTAdTimeCache t_ad_time;
    DBTBuffTimeCache t_buff_time;
    DBTAvatarCache t_avatar;
    DBTCharacterCache t_character;
    DBTCharacterStorageCache t_character_storage;
    DBTPartyCache t_party;
    DBTTitleCache t_title;
    DBTItemCache t_item;
    DBTMaterialCache t_material;
    DBTWorldScoreCache t_world_score;
    DBTWorldRecordCache t_world_record;
    DBTWorldCache t_world;
    DBTIndustryCache t_industry;
    // Has the same type as `t_quest` but is a separate table; only the member name tells the two
    // apart.
    DBTQuestCache t_world_quest;
    DBTSaveSlotCache t_save_slot;

    // Must stay in step with the declarations above, in names and in order.
    RECORD_FIELDS(t_user, t_purchase, t_present, t_login_bonus, t_quest, t_lootbox, t_time_bonus, t_ad_time,
                  t_buff_time, t_avatar, t_character, t_character_storage, t_party, t_title, t_item, t_material,
                  t_world_score, t_world_record, t_world, t_industry, t_world_quest, t_save_slot)
};
