#pragma once

#include "data/master/DBMEnchant.h"
#include "data/master/DBMPlayerLv.h"
#include "data/master/DBMTitle.h"
#include "data/player/DBTUser.h"
#include "engine/core/Callback.h"
#include "rules/player/EnchantInfo.h"
#include "rules/player/SkillBuff.h"

#include <memory>
#include <vector>

/// The guild leader: the working copy of the user record, and what levels, trade skills and titles make of it. What the
/// stage changes reaches the table through `UserModel::UpsertCurrentUser`.
class PlayerStatus {
public:
    static constexpr float TimePerCure = 1;
    static constexpr float MoveDefault = 10;
    static constexpr int BaseExtendDropRate = 0;
    static constexpr float NormalizedMax = 1;

    explicit PlayerStatus(DBTUser _user) : m_User(std::move(_user)) {}
    PlayerStatus(const PlayerStatus&) = delete;
    PlayerStatus& operator=(const PlayerStatus&) = delete;

    const DBTUser& user() const { return m_User; }
    void SetUser(DBTUser record) { m_User = std::move(record); }
    void SetLevelInfo(const DBMPlayerLv& playerLv) { m_player_lv = playerLv; }

    /// At least 1, though a new record holds 0.
    int Level() const;
    int GuildPointNow() const { return m_User.guild_pt; }
    int GuildPointNext() const;
    /// How far the guild points have come from this level toward the next.
    float NomarizedGuildPoint() const;

    int LifeMax() const { return m_player_lv.life; }
    int LifeNow() const;
    float NormalizedLife() const;
    void SetNormalizedLife(float normalizedLife);
    void CureLifeByTime(float deltaTime);
    void FullCureLife();

    /// The enchants of the trade skills held, and those skills.
    std::vector<DBMEnchant> enchants() const;
    const std::vector<EnchantInfo>& enchantInfos() const { return m_EnchantInfos; }
    const std::vector<DBMTitle>& titles() const { return m_titles; }
    const std::vector<DBMEnchant>& titleEnchants() const { return m_title_enchants; }
    /// Every trade skill of the game, held or not.
    std::vector<EnchantInfo> GetAllTradeSkills() const;
    void SetEnchants(std::vector<EnchantInfo> _eInfos) { m_EnchantInfos = std::move(_eInfos); }
    void SetTitles(std::vector<DBMTitle> _titles, std::vector<DBMEnchant> _enchants);
    /// Puts the enchants into effect, for the leader and for every guard.
    void SetEnchantBuffs();

    float MoveVal() const { return MoveDefault + CalcPercent(MoveDefault, m_EnchantBuffMoveRate); }
    int CoinGunAttack() const;
    int DropCount() const { return m_player_lv.drop_count; }
    /// The percent added to every material's drop chance.
    int ExtendDropRate() const;
    void AddDropBuff(int percent, int time);
    /// Ends the drop buffs.
    void Refresh() { m_DropBuff.Clear(); }
    /// A positive percent is worth at least 1.
    static float CalcPercent(float baseval, int percent);

    /// With the life points after the cure.
    engine::Callback<int> onCureLifeByTime;

private:
    DBTUser m_User;
    DBMPlayerLv m_player_lv;
    std::vector<EnchantInfo> m_EnchantInfos;
    std::vector<DBMTitle> m_titles;
    std::vector<DBMEnchant> m_title_enchants;
    int m_EnchantBuffMoveRate = 0;
    int m_EnchantBuffDropRate = 0;
    int m_EnchantCoinGunAttack = 0;
    SkillBuff m_DropBuff;
};

using PlayerStatusPtr = std::shared_ptr<PlayerStatus>;
