/*
 * Derives the leader's effective numbers from a working copy of the user record, the row of the
 * current level and the enchants in force. Life is stored as a share of the maximum and becomes
 * points only when read, so a change of level keeps the share and not the points. `UserModel`
 * feeds in the record, the level row, the skills and the titles. Setting skills or titles changes
 * no buff until `SetEnchantBuffs` has run.
 */
#include "rules/player/PlayerStatus.h"

#include "app/Saturate.h"
#include "data/master/DBMMaterial.h"
#include "data/master/DBMSkill.h"
#include "engine/core/Math.h"
#include "rules/player/CharaStatus.h"
#include "rules/player/EnchantModel.h"
#include "rules/player/LifeFraction.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"

#include <algorithm>
#include <cstdint>
#include <map>

int PlayerStatus::Level() const {
    // The lower bound is applied last, so it wins even when the level table is empty and the
    // maximum is 0.
    return std::max(std::min(m_User.lv, UserModel::Instance().GetMaxLevel()), DBMPlayerLv::MinPlayerLv);
}

int PlayerStatus::GuildPointNext() const {
    // A new player's record is still at level 0, which has no threshold to show.
    return UserModel::Instance().GetNextGuildPoint(Level());
}

float PlayerStatus::NomarizedGuildPoint() const {
    const UserModel& model = UserModel::Instance();
    if (m_User.lv >= model.GetMaxLevel())
        return NormalizedMax;
    // The thresholds are accumulated totals, so the level's own share starts at the threshold of
    // the level before, or at 0 for levels 0 and 1. With thresholds of 100 for level 1 and 250 for
    // level 2, a level 2 player with 160 points is at (160 - 100) / (250 - 100) = 0.4.
    const int64_t prev = m_User.lv > 1 ? model.GetNextGuildPoint(m_User.lv - 1) : 0;
    const int64_t span = GuildPointNext() - prev;
    // The points can already be past the next threshold, because one gain lifts the level only
    // once. The clamp then shows a full bar.
    return span > 0 ? engine::Clamp01(static_cast<float>(m_User.guild_pt - prev) / static_cast<float>(span)) : 0;
}

int PlayerStatus::LifeNow() const {
    return LifeFraction::ToPoints(m_User.life_now, LifeMax());
}

float PlayerStatus::NormalizedLife() const {
    return LifeFraction::ToNormalized(m_User.life_now);
}

void PlayerStatus::SetNormalizedLife(float normalizedLife) {
    m_User.life_now = LifeFraction::FromNormalized(normalizedLife);
}

// The callback fires only when there was something to cure, and after the new life is stored, so
// listeners get the current points.
void PlayerStatus::CureLifeByTime(float deltaTime) {
    if (m_User.life_now >= LifeFraction::Full)
        return;
    m_User.life_now = LifeFraction::CureByTime(m_User.life_now, deltaTime);
    onCureLifeByTime(LifeNow());
}

void PlayerStatus::FullCureLife() {
    m_User.life_now = LifeFraction::Full;
}

std::vector<DBMEnchant> PlayerStatus::enchants() const {
    std::vector<DBMEnchant> list;
    for (const EnchantInfo& info : m_EnchantInfos)
        list.push_back(info.m_enchant);
    return list;
}

std::vector<EnchantInfo> PlayerStatus::GetAllTradeSkills() const {
    std::vector<EnchantInfo> skills;
    // No stock is passed along, so each skill is built as one that may not be held.
    for (const DBMMaterial& material : MaterialModel::Instance().GetEnchantMaterials()) {
        if (const auto skill = EnchantModel::Instance().GetTradeSkill(material, std::nullopt))
            skills.push_back(*skill);
    }
    return skills;
}

void PlayerStatus::SetTitles(std::vector<DBMTitle> _titles, std::vector<DBMEnchant> _enchants) {
    m_titles = std::move(_titles);
    m_title_enchants = std::move(_enchants);
}

void PlayerStatus::SetEnchantBuffs() {
    using Kind = DBMEnchant::EnchantKind;
    // The sums are built anew from both sources each time, so repeated calls do not pile up. A
    // kind that no enchant has reads as 0 here, which also clears a buff that was in force before.
    std::map<Kind, int> sums;
    for (const auto& list : {enchants(), m_title_enchants}) {
        for (const DBMEnchant& enchant : list)
            sums[enchant.enchantKind()] = SaturateAdd(sums[enchant.enchantKind()], enchant.value);
    }
    m_EnchantBuffMoveRate = sums[Kind::MovePercent];
    m_EnchantBuffDropRate = sums[Kind::DropPercent];
    m_EnchantCoinGunAttack = sums[Kind::CoinGunAttackVal];
    // These three belong to `CharaStatus` as a class and not to one guard, which is how they reach
    // all guards at once.
    CharaStatus::PartyBuffCriticalRate = sums[Kind::CriticalPercent];
    CharaStatus::PartyBuffEvasionRate = sums[Kind::EvastionPercent];
    CharaStatus::PartyTimeCure = sums[Kind::CureValPerSec];
}

int PlayerStatus::CoinGunAttack() const {
    // The gun has an attack of 1 without any enchant.
    return SaturateAdd(m_EnchantCoinGunAttack, 1);
}

int PlayerStatus::ExtendDropRate() const {
    // Lasting enchants and timed buffs are added as percentages. Buffs that have ended drop out
    // during this read.
    return SaturateAdd(BaseExtendDropRate + m_EnchantBuffDropRate, m_DropBuff.GetPercentBuff());
}

void PlayerStatus::AddDropBuff(int percent, int time) {
    m_DropBuff.AddBuff(DBMSkill::BuffType::Drop, percent, time);
}

float PlayerStatus::CalcPercent(float baseval, int percent) {
    // The floor of 1 keeps small bonuses noticeable: 5 percent of the default speed 10 would be
    // 0.5 but counts as 1, while 25 percent gives 2.5. Zero and negative percents give nothing.
    return percent <= 0 ? 0 : std::max(static_cast<float>(percent) * baseval / 100, 1.0f);
}
