/*
 * Guards the single user record and keeps the table and the live `PlayerStatus` in step. Most
 * changes go through `ModifyUser`, which takes a copy from `GetUser`, edits it and hands it to
 * `UpsertUser`, which writes both places. Before the status exists the table is the source, and
 * afterwards the status is. Healing changes the status alone, so `UpsertCurrentUser` has to carry
 * it to the table. Trade skills and titles are not part of the record and are rebuilt by the two
 * refresh methods.
 */
#include "rules/player/UserModel.h"

#include "app/AppTime.h"
#include "app/CryptUtil.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "data/master/DBMEnchant.h"
#include "data/master/DBMPlayerLv.h"
#include "data/master/DBMTitle.h"
#include "data/player/DBTMaterial.h"
#include "rules/Lookup.h"
#include "rules/player/EnchantModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/progress/TitleInfo.h"
#include "rules/progress/TitleModel.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

DBMPlayerLvCache& Levels() {
    return DBModel::Instance().dbMPlayerLvCache();
}

} // namespace

template <typename Change>
void UserModel::ModifyUser(Change change) {
    // The change works on a copy, so if it throws, nothing has been stored. It must not alter the
    // level, because the level row is not reloaded on this path.
    DBTUser user = GetUser();
    change(user);
    UpsertUser(user, false);
}

void UserModel::Initialization(const std::string& user_key, const std::string& nickname, const std::string& token) {
    UpsertUser({.user_id = 1,
                .user_key = user_key,
                .token = token,
                .local_token = CryptUtil::CreatePassword(LengthLocalToken),
                .nickname = nickname,
                .character_max = DBTUser::MaxCharacterDefault,
                .start_ut = AppTime::UnixTime(),
                .life_now = DBTUser::LifeMaxPercentValue},
               false);
}

void UserModel::InitUser(int gold) {
    DBTUser user = GetUser();
    user.ClearWorldData();
    // Set after the clearing, so the starting gold stands whatever was reset.
    user.gold = gold;
    UpsertUser(user, true);
    if (m_PlayerStatus)
        m_PlayerStatus->Refresh();
    // The buffs are worked out again from the stock and titles as they are now.
    RefreshEnchants();
    RefreshTitles();
}

void UserModel::RecoveryIdentifer() {
    if (GetUser().IsNeedIdCheck())
        ModifyUser([](DBTUser& user) { user.local_token = CryptUtil::CreatePassword(LengthLocalToken); });
}

DBTUser UserModel::GetUser() const {
    // While the status exists its record can be newer than the table's, for instance in life, so
    // reading the table here would undo such changes at the next write.
    return m_PlayerStatus ? m_PlayerStatus->user()
                          : Require(DBModel::Instance().dbTUserCache().GetFirst(), "No user registration");
}

void UserModel::UpsertUser(const DBTUser& user, bool isLevelup) {
    DBModel::Instance().dbTUserCache().Upsert(user);
    if (!m_PlayerStatus)
        return;
    m_PlayerStatus->SetUser(user);
    if (isLevelup)
        ApplyLevelInfo(user.lv);
}

// The status must exist, which both callers make sure of. For a level without a row, the values
// applied before stay in force.
void UserModel::ApplyLevelInfo(int lv) {
    if (const auto row = Levels().Find(lv))
        m_PlayerStatus->SetLevelInfo(*row);
}

void UserModel::UpsertCurrentUser() {
    if (m_PlayerStatus)
        DBModel::Instance().dbTUserCache().Upsert(m_PlayerStatus->user());
}

void UserModel::ModifyLogin(int64_t ut) {
    ModifyUser([&](DBTUser& user) { user.login_ut = ut; });
}

void UserModel::ModifyLoginCheck(int64_t ut) {
    ModifyUser([&](DBTUser& user) { user.check_ut = ut; });
}

void UserModel::SetCurrentParty(int partyNo) {
    ModifyUser([&](DBTUser& user) { user.party_no = partyNo; });
}

bool UserModel::IsPassTimeFromStart(int sec) const {
    return AppTime::UnixTime() - sec >= GetUser().start_ut;
}

bool UserModel::UpsertTowerLv(int towerLv, bool isSaveFloor) {
    // Compared before the update, since afterwards the record would already include this floor.
    // With a highest floor of 12, reaching 9 sets the current floor to 9, leaves the highest at 12
    // and returns false.
    const bool isHighest = towerLv > GetUser().dungeon_hi;
    ModifyUser([&](DBTUser& user) {
        user.dungeon_lv = towerLv;
        user.dungeon_hi = std::max(user.dungeon_hi, towerLv);
        if (isSaveFloor)
            user.dungeon_max = std::max(user.dungeon_max, towerLv);
    });
    return isHighest;
}

void UserModel::AddFreeGem(int addGem) {
    ModifyUser([&](DBTUser& user) { user.free_gem += addGem; });
}

bool UserModel::CanConsumeGem(int consumeGem) const {
    return GetUser().free_gem >= consumeGem;
}

void UserModel::ConsumeGem(int consumeGem) {
    if (!CanConsumeGem(consumeGem))
        throw std::runtime_error("less gems");
    ModifyUser([&](DBTUser& user) { user.free_gem -= consumeGem; });
}

int64_t UserModel::AddGold(int64_t addCoin) {
    // Spending arrives here as a negative amount. Taking 50 from 30 leaves 0 and raises no error,
    // so callers that need the full price must compare first.
    ModifyUser([&](DBTUser& user) { user.gold = std::max<int64_t>(user.gold + addCoin, 0); });
    return GetUser().gold;
}

int64_t UserModel::ConsumeGold(int64_t consumeCoin) {
    return AddGold(-consumeCoin);
}

int UserModel::GetMaxLevel() const {
    // The number of rows serves as the top level, which relies on levels being numbered from 1
    // without gaps.
    return Levels().RecordCount();
}

int UserModel::GetNextGuildPoint(int lv) const {
    // The top level has no next one, so it reports the threshold that led to it: with 50 levels,
    // level 50 reads row 49. A level without a record gives 0, which lets a new player at level 0
    // rise with the first points.
    const auto row = Levels().Find(std::min(lv, GetMaxLevel() - 1));
    return Levels().HasRecord(lv) && row ? row->next_pt : 0;
}

bool UserModel::AddGulidPoint(int guildPoint) {
    DBTUser user = GetUser();
    const int next = GetNextGuildPoint(user.lv);
    const int points = SaturateAdd(user.guild_pt, guildPoint);
    // Only one step is taken per call. With thresholds of 100 and 250, a level 1 player going from
    // 90 to 290 points becomes level 2 and keeps the 290, so the next call lifts them to level 3.
    const bool isLevelup = user.lv < GetMaxLevel() && points >= next;
    if (isLevelup)
        ++user.lv;
    // On reaching the top level, or already there, the points are pinned to the last threshold and
    // any surplus is dropped.
    user.guild_pt = user.lv < GetMaxLevel() ? points : next;
    UpsertUser(user, isLevelup);
    return isLevelup;
}

PlayerStatusPtr UserModel::GetPlayerStatus() {
    if (!m_PlayerStatus) {
        // The member is set first because `ApplyLevelInfo` uses it unchecked and the refreshes
        // store their results only when it exists.
        m_PlayerStatus = std::make_shared<PlayerStatus>(GetUser());
        // Uses the bounded level, so a new record at level 0 still gets the values of the first
        // level.
        ApplyLevelInfo(m_PlayerStatus->Level());
        RefreshEnchants();
        RefreshTitles();
    }
    return m_PlayerStatus;
}

std::vector<EnchantInfo> UserModel::RefreshEnchants() {
    const MaterialModel& materials = MaterialModel::Instance();
    std::vector<EnchantInfo> skills;
    // The unlocked flag decides here and not the count, so a skill remains after its material is
    // used up.
    for (const DBTMaterial& stock : Where(materials.GetMaterials(), &DBTMaterial::IsUnlocked)) {
        const auto master = materials.GetMasterMaterial(stock.material_id);
        if (const auto skill = master ? EnchantModel::Instance().GetTradeSkill(*master, stock) : std::nullopt)
            skills.push_back(*skill);
    }
    if (!m_PlayerStatus)
        return skills;

    // The skills held so far must be noted before `SetEnchants` replaces them, or nothing would
    // ever be new. Without a status there is nothing to compare with, and the full list is
    // returned above.
    std::set<int> held;
    for (const EnchantInfo& skill : m_PlayerStatus->enchantInfos())
        held.insert(skill.m_material.material_id);
    m_PlayerStatus->SetEnchants(skills);
    m_PlayerStatus->SetEnchantBuffs();
    return Where(skills, [&](const EnchantInfo& skill) { return !held.contains(skill.m_material.material_id); });
}

void UserModel::RefreshTitles() {
    if (!m_PlayerStatus)
        return;
    std::vector<DBMTitle> titles;
    std::vector<DBMEnchant> enchants;
    for (const TitleInfo& title : TitleModel::Instance().GetAllTitles(true)) {
        titles.push_back(title.m_title);
        // A title without an enchant is still listed but adds no buff.
        if (title.m_enchant)
            enchants.push_back(*title.m_enchant);
    }
    m_PlayerStatus->SetTitles(std::move(titles), std::move(enchants));
    m_PlayerStatus->SetEnchantBuffs();
}

void UserModel::CureLifeByTime(float deltaTime) {
    if (m_PlayerStatus)
        m_PlayerStatus->CureLifeByTime(deltaTime);
}

void UserModel::FullCureLife() {
    if (m_PlayerStatus)
        m_PlayerStatus->FullCureLife();
}
