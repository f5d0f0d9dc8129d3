/*
 * Holds one cache for each design table in a single struct, so that the whole set can be walked or
 * searched by file name. RECORD_FIELDS provides the VisitFields that All() uses to reach the
 * members, and Named() searches the result of All(). A table that is to take part therefore needs
 * both a member and an entry in that list.
 */
#pragma once

#include "data/master/DBMArea.h"
#include "data/master/DBMAreaDrop.h"
#include "data/master/DBMAreaEnemy.h"
#include "data/master/DBMBiome.h"
#include "data/master/DBMBuffTime.h"
#include "data/master/DBMBuild.h"
#include "data/master/DBMBuildArea.h"
#include "data/master/DBMBuildDrop.h"
#include "data/master/DBMBuildMaterial.h"
#include "data/master/DBMCharacter.h"
#include "data/master/DBMCharacterLv.h"
#include "data/master/DBMCraft.h"
#include "data/master/DBMDungeon.h"
#include "data/master/DBMEnchant.h"
#include "data/master/DBMEnemy.h"
#include "data/master/DBMEnemyDrop.h"
#include "data/master/DBMEvent.h"
#include "data/master/DBMIndustry.h"
#include "data/master/DBMIndustryLv.h"
#include "data/master/DBMIndustryUnlock.h"
#include "data/master/DBMItem.h"
#include "data/master/DBMLoginBonus.h"
#include "data/master/DBMLoginBonusDetail.h"
#include "data/master/DBMLootBox.h"
#include "data/master/DBMLootBoxDetail.h"
#include "data/master/DBMMaterial.h"
#include "data/master/DBMPlayerLv.h"
#include "data/master/DBMPresent.h"
#include "data/master/DBMPresentDetail.h"
#include "data/master/DBMPurchaseItem.h"
#include "data/master/DBMQuest.h"
#include "data/master/DBMSkill.h"
#include "data/master/DBMTalent.h"
#include "data/master/DBMTimeBonus.h"
#include "data/master/DBMTitle.h"
#include "data/master/DBMTownLv.h"
#include "data/master/DBMWorld.h"

/// Every design table, in loading order.
struct MasterTables {
    DBMLoginBonusCache loginBonus;
    DBMLoginBonusDetailCache loginBonusDetail;
    DBMPurchaseItemCache purchaseItem;
    DBMPresentCache present;
    DBMPresentDetailCache presentDetail;
    DBMQuestCache quest;
    DBMLootBoxCache lootBox;
    DBMLootBoxDetailCache lootBoxDetail;
    DBMTimeBonusCache timeBonus;
    DBMBuffTimeCache buffTime;
    DBMIndustryCache industry;
    DBMIndustryUnlockCache industryUnlock;
    DBMIndustryLvCache industryLv;
    DBMMaterialCache material;
    DBMCraftCache craft;
    DBMEnchantCache enchant;
    DBMTownLvCache townLv;
    DBMCharacterCache character;
    DBMCharacterLvCache characterLv;
    DBMSkillCache skill;
    DBMTalentCache talent;
    DBMWorldCache world;
    // Rows pair a world id with an area id, linking `world` to `area`.
    DBMBiomeCache biome;
    DBMAreaCache area;
    DBMAreaDropCache areaDrop;
    DBMAreaEnemyCache areaEnemy;
    DBMEnemyCache enemy;
    DBMEnemyDropCache enemyDrop;
    DBMEventCache event;
    // Each row names an area by `area_id`, and floors are drawn by row position, so reordering its
    // rows changes the draw.
    DBMDungeonCache dungeon;
    DBMPlayerLvCache playerLv;
    DBMTitleCache title;
    DBMItemCache item;
    DBMBuildCache build;
    // Joined to areas by `area_type`, not by `area_id`: two areas of type 3 share the same
    // permitted buildings.
    DBMBuildAreaCache buildArea;
    DBMBuildMaterialCache buildMaterial;
    DBMBuildDropCache buildDrop;

    // Repeats the members in the order of their declaration. A table declared above but left out
    // here would still compile, yet All() would not return it and Named() would throw for its file
    // name.
    RECORD_FIELDS(loginBonus, loginBonusDetail, purchaseItem, present, presentDetail, quest, lootBox, lootBoxDetail,
                  timeBonus, buffTime, industry, industryUnlock, industryLv, material, craft, enchant, townLv,
                  character, characterLv, skill, talent, world, biome, area, areaDrop, areaEnemy, enemy, enemyDrop,
                  event, dungeon, playerLv, title, item, build, buildArea, buildMaterial, buildDrop)

    std::vector<MasterTable*> All();
    /// The table with this file name ("dbm_area"); throws if there is none.
    MasterTable& Named(std::string_view fileName);
};
